#pragma once
// One run on the link at a time. A script run, a transfer or a whole sequence holds the lock from its start
// to its end. Its own nested calls (a connect that runs scripts) share it; a run that tries to start from
// a window event while the link waits (a second button, a timer) is refused, so frames never interleave
// and no second run closes the first one's port.

namespace modCommun {

class LinkLock {
public:
    LinkLock();
    ~LinkLock();
    LinkLock(const LinkLock&) = delete;
    LinkLock& operator=(const LinkLock&) = delete;

    // False when another run holds the link; the caller must then do nothing.
    bool acquired() const { return acquired_; }
    static bool held();

private:
    bool acquired_ = false;
};

} // namespace modCommun
