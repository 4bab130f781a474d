#pragma once
// A full disk as a test can have it: a child process whose files cannot grow past a few bytes. There a write
// fails part-way with the errors a full disk gives, at whatever step of the writer the limit is met.

#include <QString>

#include <functional>

namespace test {

// Runs the body in a forked child whose writes past `limit` bytes of a file fail (RLIMIT_FSIZE, with
// SIGXFSZ ignored so that the child is not killed), and returns the text the body returned there. When the
// child gives no answer, the text says how it ended instead. The body runs on a copy of this process: what
// it changes in memory is lost with the child, what it changes on disk stays.
QString inChildWithFileSizeLimit(long limit, const std::function<QString()>& body);

} // namespace test
