#pragma once
// Runs a step when the scope ends, however it ends: normally, by an early return or by a failure thrown
// through it.

#include <utility>

template <typename Step> class ScopeExit {
public:
    explicit ScopeExit(Step step) : step_(std::move(step)) {}
    ~ScopeExit() { step_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Step step_;
};
