/*
 * Simulates the radio at the far end of a pseudo-terminal for tests. start() opens the terminal
 * pair in raw mode and runs serve() on its own thread. That thread reads the program's bytes,
 * releases them at the pace of the line, cuts them into frames, answers each frame from simulated
 * flash and RAM, and queues the reply to be written back at the same pace. All state sits behind
 * mutex_, which the serving thread holds for each turn and every public accessor takes; changed_
 * is notified after each turn so that settle() can wait for the line to go quiet. Frames that
 * break the protocol, or come in the wrong state, are recorded as violations instead of being
 * answered. Added faults can delay, cut, alter or suppress a reply, or hang up the line, and each
 * handled frame and each reply is logged with a note.
 */
#include "radiosim/RadioSim.h"

#include "radiosim/RadioScrambler.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace radiosim {

namespace {

// The radio's command headers: 0x5A, the command byte, four fixed bytes.
constexpr uint8_t kHeaders[10][6] = {
    {0x5A, 0x31, 0xC6, 0x5D, 0x2B, 0x94}, {0x5A, 0x32, 0x7D, 0x15, 0xA3, 0xF8},
    {0x5A, 0x33, 0xE8, 0x26, 0x4C, 0x91}, {0x5A, 0x34, 0x9B, 0x7F, 0xD0, 0x35},
    {0x5A, 0x35, 0x52, 0xC8, 0xE1, 0x7A}, {0x5A, 0x36, 0xA1, 0xF3, 0x06, 0x4B},
    {0x5A, 0x37, 0x0D, 0xB9, 0xE4, 0xC7}, {0x5A, 0x38, 0x47, 0xE1, 0xB3, 0x6D},
    {0x5A, 0x39, 0x4E, 0x9A, 0x71, 0xC0}, {0x5A, 0x3A, 0xB2, 0x7C, 0x5E, 0x09},
};
// Parameter bytes of a mode-select frame, compared at offset 6 just after the header.
constexpr uint8_t kModeWrite[3] = {0x5A, 0xC3, 0xE7};
constexpr uint8_t kModeFlashRead[3] = {0x5A, 0x61, 0xD4};
// The eight bytes after a Special header that end a write of program pages, or of other pages.
// answerSpecial compares them from offset 6 through the last byte of the frame.
constexpr uint8_t kFinishProgram[8] = {0x00, 0xC4, 0x7B, 0x19, 0xD2, 0xE5, 0xA0, 0x36};
constexpr uint8_t kFinishOther[8] = {0x11, 0x58, 0xE2, 0xA4, 0x09, 0x6B, 0xD7, 0xC3};
// Prefixes of the other Special frames at offset 6. The first covers the closing frame, power
// adjust and function keys, and the second the keypad keys.
constexpr uint8_t kPrefix22[3] = {0x22, 0xF1, 0x7B};
constexpr uint8_t kClosingTail[5] = {0xD1, 0x9C, 0x2E, 0x7B, 0x46};
constexpr uint8_t kPrefix55[3] = {0x55, 0xA3, 0xE1};
// Memory type bytes at offset 6 of a memory frame; the first selects inRam_ and the second
// extRam_.
constexpr uint8_t kMemInRam = 0x37;
constexpr uint8_t kMemExtRam = 0x85;

// A partial frame with no new byte for longer than kStaleFrame is dropped. settle() counts the
// line as quiet once nothing has moved for kQuiet.
constexpr auto kStaleFrame = std::chrono::milliseconds(500);
constexpr auto kQuiet = std::chrono::milliseconds(30);

// The terminal's output rate in baud; 0 for a rate outside the table.
int terminalBaud(const termios& t) {
    // cfgetospeed returns a speed code, not a number, so codes are matched against this table.
    static const std::pair<speed_t, int> speeds[] = {
        {B110, 110},   {B300, 300},     {B600, 600},     {B1200, 1200},   {B2400, 2400},    {B4800, 4800},
        {B9600, 9600}, {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
    for (const auto& [code, baud] : speeds)
        if (::cfgetospeed(&t) == code)
            return baud;
    return 0;
}

// The terminal's character size in data bits.
int terminalDataBits(const termios& t) {
    // CSIZE masks the character-size bits; any value other than CS6, CS7 or CS8 is counted as 5.
    const tcflag_t size = t.c_cflag & CSIZE;
    return size == CS8 ? 8 : size == CS7 ? 7 : size == CS6 ? 6 : 5;
}

// The acknowledgement of a command: 0x5A, then the five later header bytes with their nibbles exchanged.
Bytes ack(int command) {
    // Example: a header byte 0xC6 becomes 0xC6C after the shift, and the cast to one byte leaves
    // 0x6C.
    Bytes a{0x5A};
    for (int i = 1; i < 6; ++i) {
        const uint8_t b = kHeaders[command][i];
        a.push_back(static_cast<uint8_t>((b << 4) | (b >> 4)));
    }
    return a;
}

// Adds the bytes to the seed and keeps the low 16 bits: the bytes 0x01, 0x02 give 0x5AA8, and an
// empty range gives the seed itself.
uint16_t sum16(Bytes::const_iterator first, Bytes::const_iterator last) {
    uint32_t sum = 0x5AA5;
    for (auto it = first; it != last; ++it)
        sum += *it;
    return static_cast<uint16_t>(sum & 0xFFFF);
}

// Big-endian: the bytes 0x12, 0x34 give 0x1234. The caller must make sure at + 1 is inside the
// buffer.
uint16_t word(const Bytes& b, size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

// Returns false when the buffer is too short, so a buffer that does not yet hold those bytes never
// counts as a match.
bool same(const Bytes& b, size_t at, const uint8_t* expected, size_t n) {
    return b.size() >= at + n && std::equal(expected, expected + n, b.begin() + static_cast<long>(at));
}

// At most limit bytes are shown, followed by the total size when there are more.
std::string hex(const Bytes& bytes, size_t limit = 48) {
    std::string s;
    char buf[4];
    for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
        s += buf;
    }
    if (bytes.size() > limit)
        s += "...(" + std::to_string(bytes.size()) + " bytes)";
    return s;
}

// Example: 1024 is written as 0x0400.
std::string hex4(unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", value);
    return buf;
}

// Length of the frame that starts the buffer: 0 while its length is not known yet, -1 for a command that
// has no frame layout.
int frameLength(int command, const Bytes& b) {
    switch (command) {
    case Hello:
        return 6;
    case ModeSelect:
        return 9;
    case WriteProgPage:
    case WriteDataPage:
        // The header, the page number, 1024 scrambled data bytes, the key byte and a two-byte sum:
        // 1034 bytes.
        return 6 + 1 + 1024 + 1 + 2;
    case ReadProgPage:
    case ReadDataPage:
        // The header, a two-byte address, a two-byte length and the sum: 12 bytes.
        return 6 + 4 + 2;
    case ReadMem:
        // The header, a type byte, the address, the length and the sum: 13 bytes.
        return 6 + 5 + 2;
    case WriteMem:
        // The data length is the word at offsets 9 and 10, so it stays unknown until 11 bytes have
        // come. A length of 16 gives a frame of 6 + 5 + 16 + 2 = 29 bytes.
        return b.size() < 11 ? 0 : 6 + 5 + word(b, 9) + 2;
    case Special:
        // Always 14 bytes: the header, six parameter bytes and a two-byte sum at offset 12.
        return 14;
    default:
        return -1;
    }
}

const char* commandName(int command) {
    static const char* names[] = {"hello",       "mode select",  "write page", "read page",  "command 4",
                                  "read memory", "write memory", "special",    "write page", "read page"};
    // Indices outside 0 to 9 give "?". The write-page and read-page names each appear twice.
    return command >= 0 && command < 10 ? names[command] : "?";
}

} // namespace

const char* stateName(State state) {
    switch (state) {
    case State::Idle:
        return "idle";
    case State::Awake:
        return "awake";
    case State::WriteMode:
        return "write mode";
    case State::ReadMode:
        return "flash-read mode";
    }
    return "?";
}

RadioSim::RadioSim() {
    // Flash starts as all 0xFF. The stamp, the tag and the model flag are placed in external RAM,
    // where the program can read them with memory reads.
    flash_.fill(0xFF);
    // Firmware stamp "1036066866": version, month, day, one more byte, the firmware's model code (102).
    const Bytes stamp = {0x10, 0x36, 0x06, 0x68, 0x66, 0x00, 0x00, 0x00, 0x00, 102};
    std::copy(stamp.begin(), stamp.end(), extRam_.begin() + kStampAddr);
    const Bytes tag = {0x5B, 0x32, 0x14, 0x14, 0x14, 0x14};
    std::copy(tag.begin(), tag.end(), extRam_.begin() + kTagAddr);
    extRam_[kModelFlagAddr] = 0x00;
    // Builds the inverse of kScrKey and kScrDat. The inverse is complete only if each table holds
    // every byte value exactly once.
    for (int v = 0; v < 256; ++v) {
        keyInverse_[kScrKey[v]] = static_cast<uint8_t>(v);
        datInverse_[kScrDat[v]] = static_cast<uint8_t>(v);
    }
}

RadioSim::~RadioSim() {
    stop();
}

bool RadioSim::start(std::string* error) {
    // The error text is built before anything is closed, since close can change errno. Both
    // handles are reset to -1, so a failed start leaves nothing open and a later stop() closes
    // nothing twice.
    const auto fail = [&](const char* what) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
        slave_ = master_ = -1;
        return false;
    };
    // POSIX needs this order: open the master side, grantpt, then unlockpt, and only after that
    // can the device side be named and opened.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        return fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        return fail("grantpt/unlockpt");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0)
        return fail("ptsname");
    // Our own handle on the device side keeps the terminal alive while the program opens and closes it.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0)
        return fail("open slave");
    // The device side is put in raw mode at 9600 baud before path_ is set, so the program never
    // opens a terminal that is still in its default mode.
    termios t{};
    if (::tcgetattr(slave_, &t) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&t);
    ::cfsetspeed(&t, B9600);
    if (::tcsetattr(slave_, TCSANOW, &t) != 0)
        return fail("tcsetattr");
    // The master side does not block, so readInput stops once the terminal is drained and a write
    // in flushReplies never stalls while the mutex is held.
    if (::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0)
        return fail("fcntl");
    path_ = name; // published only now, in raw mode
    // The thread starts last, after every handle it uses is in place.
    thread_ = std::thread([this] { serve(); });
    return true;
}

void RadioSim::stop() {
    {
        // stopping_ is set under the lock, so serve() sees it at the start of its next turn,
        // within about one poll timeout.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The thread is joined before the handles are closed, so it never polls or writes a closed
    // descriptor. A second call finds nothing to join and both handles already at -1.
    if (thread_.joinable())
        thread_.join();
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
}

void RadioSim::serve() {
    for (;;) {
        int fd;
        // The wait is capped at 10 ms, so stopping_ and stale frames are noticed soon even when
        // nothing is due.
        int timeoutMs = 10;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            fd = master_;
            // Wake up for the next reply, the next paced byte either way, whichever comes first. Rounded up,
            // so a time not quite reached does not turn into a spin.
            const auto now = Clock::now();
            // This can only shorten the wait. A reply due in 3.2 ms rounds up to 4 ms, and a time
            // already passed gives 0.
            const auto until = [&](Clock::time_point t) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(t - now);
                timeoutMs = std::clamp(static_cast<int>(left.count()), 0, timeoutMs);
            };
            if (!replies_.empty()) {
                const PendingReply& r = replies_.front();
                // A reply already being sent waits for the time of its next byte, start + byteTime
                // × (sent + 1); one not yet started waits for its due time.
                until(r.started ? r.start + byteTime() * static_cast<long>(r.sent + 1) : r.due);
            }
            if (!inbox_.empty())
                until(inbox_.front().at);
        }
        // The poll runs without the mutex, so accessors and settle() are not blocked while the
        // thread waits.
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, timeoutMs); // a closed terminal (fd -1) just waits
        std::lock_guard lock(mutex_);
        followTerminal(); // what arrived came at the settings of this moment
        if (p.revents & POLLIN)
            readInput();
        takeArrivals();
        // More than 500 ms since the last byte arrived with a frame still incomplete.
        if (!pending_.empty() && Clock::now() - lastByte_ > kStaleFrame) {
            violation("incomplete frame dropped: " + hex(pending_));
            pending_.clear();
        }
        flushReplies();
        // Wakes settle(), so it can check again whether the line is quiet.
        changed_.notify_all();
    }
}

// Time for one byte: lineBits_ / lineBaud_ seconds. At 9600 baud with 10 bits this is
// 1,000,000,000 × 10 / 9600 = 1041666 ns, about 1.04 ms. With no pacing it is zero, so callers
// test lineBaud_ before dividing by it.
Clock::duration RadioSim::byteTime() const {
    if (lineBaud_ <= 0)
        return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(1'000'000'000LL * lineBits_ / lineBaud_));
}

void RadioSim::followTerminal() {
    // Only when the pacing was set to follow the terminal; otherwise the rate fixed by
    // setLinePacing stays.
    if (!followsTerminal_)
        return;
    termios t{};
    if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0)
        return;
    lineBaud_ = terminalBaud(t);
    // A start bit, the data bits, a parity bit if enabled, then one or two stop bits: 8N1 gives
    // 10, and 7E2 gives 1 + 7 + 1 + 2 = 11. A rate outside the table sets lineBaud_ to 0, which
    // turns pacing off.
    lineBits_ = 1 + terminalDataBits(t) + ((t.c_cflag & PARENB) ? 1 : 0) + ((t.c_cflag & CSTOPB) ? 2 : 1);
}

// Drains the terminal until read returns no more bytes. Each byte is stamped with the time it
// would finish arriving over the line.
void RadioSim::readInput() {
    uint8_t buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0)
            break;
        const auto now = Clock::now();
        for (ssize_t i = 0; i < n; ++i) {
            // Paced, each byte comes over the line after the one before it.
            Clock::time_point at = now;
            // Each byte starts when the line is free, and not before now. At 9600 8N1, three bytes
            // read together arrive at +1.04, +2.08 and +3.13 ms.
            if (lineBaud_ > 0) {
                at = std::max(now, rxLineFree_) + byteTime();
                rxLineFree_ = at;
            }
            inbox_.push_back({at, buf[i]});
        }
    }
}

// Moves only the bytes whose arrival time has passed into pending_, in order.
void RadioSim::takeArrivals() {
    const auto now = Clock::now();
    bool arrived = false;
    while (!inbox_.empty() && inbox_.front().at <= now) {
        pending_.push_back(inbox_.front().byte);
        inbox_.pop_front();
        arrived = true;
    }
    if (!arrived)
        return;
    // These times are updated only when something arrived, so the stale-frame timeout counts from
    // the last byte that arrived.
    lastByte_ = lastActivity_ = now;
    parseFrames();
}

// Checks the buffer in the order of a frame's bytes, and returns as soon as more bytes are needed.
// Each complete frame is handled at once. Parsing stops after a hang-up.
void RadioSim::parseFrames() {
    // Drops the bytes up to the next byte that may start a frame, as one violation.
    const auto resync = [this](const std::string& reason) {
        // The search starts after the first byte, so each resync drops at least one byte and the
        // loop always moves on.
        const auto next = std::find(pending_.begin() + 1, pending_.end(), 0x5A);
        violation(reason + ": " + hex(Bytes(pending_.begin(), next)) + " dropped");
        pending_.erase(pending_.begin(), next);
    };
    while (!pending_.empty() && !disconnected_) {
        if (pending_[0] != 0x5A) {
            resync("stray bytes outside a frame");
            continue;
        }
        if (pending_.size() < 2)
            return;
        // Command bytes 0x31 to 0x3A map to 0 to 9; for example 0x35 is command 4.
        const int command = pending_[1] - 0x31;
        if (command < 0 || command > 9) {
            resync("unknown command byte");
            continue;
        }
        if (pending_.size() < 6)
            return;
        // Bytes 2 to 5 must equal the four fixed bytes of that command's header.
        if (!same(pending_, 2, kHeaders[command] + 2, 4)) {
            resync(std::string("wrong header of ") + commandName(command));
            continue;
        }
        const int length = frameLength(command, pending_);
        if (length < 0) {
            resync(std::string(commandName(command)) + " has no frame the radio knows");
            continue;
        }
        // A length of 0 means a memory write whose length word has not come yet; wait for more
        // bytes either way.
        if (length == 0 || pending_.size() < static_cast<size_t>(length))
            return;
        const Bytes frame(pending_.begin(), pending_.begin() + length);
        // The frame is taken out before it is handled, so the next turn of the loop starts at the
        // byte after it.
        pending_.erase(pending_.begin(), pending_.begin() + length);
        handleFrame(command, frame);
    }
}

void RadioSim::handleFrame(int command, const Bytes& frame) {
    std::string note;
    const State before = state_;
    // Reset so that a fault limited to one page only matches replies whose answer set the page;
    // answers to other commands leave it at -1.
    replyPage_ = -1;
    Bytes reply = answer(command, frame, note);
    if (state_ != before)
        note += std::string(" [") + stateName(before) + " -> " + stateName(state_) + "]";
    logFrame(LoggedFrame::FromProgram, command, frame, note);
    // An empty reply means the frame was refused or not answered, so the program hears nothing
    // back.
    if (!reply.empty())
        sendReply(command, std::move(reply));
}

// Only checks the state; the caller changes state_ itself after every other check has passed.
bool RadioSim::transition(int command, State from, std::initializer_list<State> allowed, const char* what) {
    if (std::find(allowed.begin(), allowed.end(), from) != allowed.end())
        return true;
    violation(std::string(what) + " (" + commandName(command) + ") in state " + stateName(from));
    return false;
}

Bytes RadioSim::answer(int command, const Bytes& frame, std::string& note) {
    switch (command) {
    case Hello:
        note = "hello";
        state_ = State::Awake;
        return ack(Hello);
    case ModeSelect: {
        // The three bytes after the header select the mode. A parameter the radio does not know is
        // recorded before the state is checked.
        const bool write = same(frame, 6, kModeWrite, 3);
        const bool read = same(frame, 6, kModeFlashRead, 3);
        note = write ? "mode select: write" : read ? "mode select: flash read" : "mode select: unknown mode";
        if (!write && !read) {
            violation("unknown mode parameter " + hex(Bytes(frame.begin() + 6, frame.end())));
            return {};
        }
        if (!transition(command, state_, {State::Awake}, "mode select without a hello before it"))
            return {};
        state_ = write ? State::WriteMode : State::ReadMode;
        // Entering write mode starts a new record of written pages, so a later finish judges only
        // this session. Read mode keeps the record.
        if (write) {
            pagesWritten_.clear();
            programWritten_ = false;
        }
        return ack(ModeSelect);
    }
    case ReadMem:
    case WriteMem: {
        // Layout: the type at offset 6, the address at 7 and 8, the length at 9 and 10, then the
        // data for a write, and the sum in the last two bytes.
        const uint8_t type = frame[6];
        const unsigned address = word(frame, 7);
        const unsigned length = word(frame, 9);
        const bool read = command == ReadMem;
        note = std::string(read ? "read " : "write ") +
               (type == kMemInRam ? "internal RAM " : "external RAM ") + hex4(address) + ", " +
               std::to_string(length) + " bytes";
        // A read's sum covers the whole frame before it, a write's the data bytes only.
        const auto sumFirst = read ? frame.begin() : frame.begin() + 11;
        const uint16_t expected = sum16(sumFirst, frame.end() - 2);
        // The sum is checked before the state and the memory type, so a frame with a bad sum is
        // reported as a sum violation whatever else is wrong.
        if (word(frame, frame.size() - 2) != expected) {
            violation(note + ": sum " + hex(Bytes(frame.end() - 2, frame.end())) + ", radio computed " +
                      hex({static_cast<uint8_t>(expected >> 8), static_cast<uint8_t>(expected)}));
            return {};
        }
        if (!transition(command, state_, {State::WriteMode}, "memory access outside write mode"))
            return {};
        uint8_t* memory = type == kMemInRam ? inRam_.data() : type == kMemExtRam ? extRam_.data() : nullptr;
        const size_t size = type == kMemInRam ? inRam_.size() : extRam_.size();
        if (!memory) {
            violation("unknown memory type " + hex({type}));
            return {};
        }
        // address + length may equal the memory size exactly; one byte more is outside. A zero
        // length is also refused.
        if (length == 0 || address + length > size) {
            violation(note + ": outside the memory");
            return {};
        }
        if (!read) {
            // Since the frame length came from the length word, the data between offset 11 and the
            // sum are exactly length bytes.
            std::copy(frame.begin() + 11, frame.end() - 2, memory + address);
            return ack(WriteMem);
        }
        // The reply is the acknowledgement, then the five bytes of type, address and length echoed
        // back, then the data and a sum over the data only: 6 + 5 + length + 2 bytes.
        Bytes reply = ack(ReadMem);
        reply.insert(reply.end(), frame.begin() + 6, frame.begin() + 11);
        const size_t dataStart = reply.size();
        reply.insert(reply.end(), memory + address, memory + address + length);
        // The radio follows the data with their sum; the program does not look at it.
        const uint16_t s = sum16(reply.begin() + static_cast<long>(dataStart), reply.end());
        reply.push_back(static_cast<uint8_t>(s >> 8));
        reply.push_back(static_cast<uint8_t>(s & 0xFF));
        return reply;
    }
    case Special:
        return answerSpecial(frame, note);
    case WriteProgPage:
    case WriteDataPage:
        return answerWritePage(command, frame, note);
    case ReadProgPage:
    case ReadDataPage:
        return answerReadPage(command, frame, note);
    default:
        return {};
    }
}

namespace {

bool programPage(int page) {
    // Pages 7 to 49 count as program pages, and 50 to 62 as data pages. Pages 0 to 6 and 63 are
    // neither, and are written with the program-page command.
    return page >= 7 && page <= 49;
}

bool dataPage(int page) {
    return page >= 50 && page <= 62;
}

} // namespace

Bytes RadioSim::answerWritePage(int command, const Bytes& frame, std::string& note) {
    // Offsets in the frame: data at 7 to 1030, the key at 1031, the sum at 1032 and 1033.
    constexpr size_t kData = 7;
    constexpr size_t kKey = kData + 1024;
    const int page = frame[6];
    replyPage_ = page;
    note = "write page " + std::to_string(page);
    if (page > 63) {
        violation(note + ": no such page");
        return {};
    }
    // A data page must come with the data-page command, and any other page with the program-page
    // command.
    if (dataPage(page) != (command == WriteDataPage)) {
        violation(note + " sent with the command of the other page kind");
        return {};
    }
    // The sum covers the 1024 data bytes and the key byte: everything from offset 7 up to the sum.
    const uint16_t expected = sum16(frame.begin() + kData, frame.end() - 2);
    if (word(frame, frame.size() - 2) != expected) {
        violation(note + ": sum " + hex(Bytes(frame.end() - 2, frame.end())) + ", radio computed " +
                  hex({static_cast<uint8_t>(expected >> 8), static_cast<uint8_t>(expected)}));
        return {};
    }
    if (!transition(command, state_, {State::WriteMode}, "page write outside write mode"))
        return {};
    const uint8_t key = frame[kKey];
    note += ", key " + std::to_string(key);
    // The program scrambled s = P[(i + 7) mod 256] + D[b] - K[key]; so D[b] = s - P[...] + K[key].
    Bytes plain(1024);
    for (size_t i = 0; i < plain.size(); ++i) {
        const uint8_t s = frame[kData + i];
        // The byte arithmetic wraps modulo 256. The position table is indexed from i + 7.
        plain[i] = datInverse_[static_cast<uint8_t>(s - kScrPos[(i + 7) & 0xFF] + kScrKey[key])];
    }
    // Each page is stored at page × 1024; for example, page 50 starts at 51200.
    std::copy(plain.begin(), plain.end(), flash_.begin() + page * 1024);
    pagesWritten_.push_back(page);
    programWritten_ = programWritten_ || programPage(page);
    // The acknowledgement is followed by the sum of the bytes as they were stored, after
    // unscrambling.
    Bytes reply = ack(command);
    const uint16_t stored = sum16(plain.begin(), plain.end());
    reply.push_back(static_cast<uint8_t>(stored >> 8));
    reply.push_back(static_cast<uint8_t>(stored & 0xFF));
    return reply;
}

Bytes RadioSim::answerReadPage(int command, const Bytes& frame, std::string& note) {
    // Layout: the address at offsets 6 and 7, the length at 8 and 9, and at 10 and 11 a sum over
    // the first ten bytes, header included. Address 0xC800 = 51200 is page 50, a data page.
    const unsigned address = word(frame, 6);
    const unsigned length = word(frame, 8);
    const int page = static_cast<int>(address / 1024);
    replyPage_ = page;
    note = "read page " + std::to_string(page);
    const uint16_t expected = sum16(frame.begin(), frame.begin() + 10);
    if (word(frame, 10) != expected) {
        violation(note + ": sum " + hex(Bytes(frame.begin() + 10, frame.end())) + ", radio computed " +
                  hex({static_cast<uint8_t>(expected >> 8), static_cast<uint8_t>(expected)}));
        return {};
    }
    // Only whole pages can be read: the address must be a multiple of 1024, and the length must be
    // exactly 0x0400.
    if (address % 1024 != 0 || length != 1024) {
        violation(note + ": address " + hex4(address) + ", length " + hex4(length) + " is not one page");
        return {};
    }
    if (dataPage(page) != (command == ReadDataPage)) {
        violation(note + " asked with the command of the other page kind");
        return {};
    }
    if (!transition(command, state_, {State::ReadMode}, "page read outside flash-read mode"))
        return {};
    // Each reply takes a new key from keys_, keeping its low byte.
    const auto key = static_cast<uint8_t>(keys_() & 0xFF);
    note += ", key " + std::to_string(key);
    // The acknowledgement, the four echoed bytes of address and length, 1024 scrambled bytes, the
    // key, and a sum over data and key: 1037 bytes.
    Bytes reply = ack(command);
    reply.insert(reply.end(), frame.begin() + 6, frame.begin() + 10);
    const size_t data = reply.size();
    // The program takes b = K[(s - P[(i + 10) mod 256] + K[key]) mod 256]; so s = K'[b] + P[...] - K[key].
    for (size_t i = 0; i < 1024; ++i) {
        const uint8_t b = flash_[address + i];
        // keyInverse_ undoes kScrKey, so the program's lookup in K gives b back. The position
        // table is indexed from i + 10 here, against i + 7 for writes.
        reply.push_back(static_cast<uint8_t>(keyInverse_[b] + kScrPos[(i + 10) & 0xFF] - kScrKey[key]));
    }
    reply.push_back(key);
    const uint16_t sum = sum16(reply.begin() + static_cast<long>(data), reply.end());
    reply.push_back(static_cast<uint8_t>(sum >> 8));
    reply.push_back(static_cast<uint8_t>(sum & 0xFF));
    return reply;
}

// Frames are recognised by their bytes from offset 6, in this order: the two finishes, the frames
// with the 0x22 prefix, then keypad keys. Anything else is an unknown function.
Bytes RadioSim::answerSpecial(const Bytes& frame, std::string& note) {
    const auto sumOk = [&] {
        const uint16_t expected = sum16(frame.begin(), frame.end() - 2);
        if (word(frame, 12) == expected)
            return true;
        violation(note + ": sum " + hex(Bytes(frame.end() - 2, frame.end())) + ", radio computed " +
                  hex({static_cast<uint8_t>(expected >> 8), static_cast<uint8_t>(expected)}));
        return false;
    };
    // Read before the finish branches below reset programWritten_.
    const bool firmwareWritten = programWritten_;
    // The eight fixed bytes reach the end of the frame and so include its sum, so no separate sum
    // check is needed.
    if (same(frame, 6, kFinishProgram, 8)) {
        note = "finish after program pages";
        if (!transition(Special, state_, {State::WriteMode}, "finish without a write"))
            return {};
        if (!firmwareWritten)
            violation("finish after program pages, but none was written");
        // The new firmware runs from now on and reports its own stamp.
        std::copy_n(flash_.begin() + kFirmwareStampAddr, 5, extRam_.begin() + kStampAddr);
        note += ", firmware stamp now " +
                hex(Bytes(extRam_.begin() + kStampAddr, extRam_.begin() + kStampAddr + 5));
        programWritten_ = false;
        state_ = State::Idle;
        return ack(Special);
    }
    if (same(frame, 6, kFinishOther, 8)) {
        note = "finish after other pages";
        // This finish is accepted only after a hello, not in write mode.
        if (!transition(Special, state_, {State::Awake}, "finish without a hello before it"))
            return {};
        if (firmwareWritten)
            violation("program pages were written, but the write was finished as one of other pages");
        programWritten_ = false;
        state_ = State::Idle;
        return ack(Special);
    }
    if (same(frame, 6, kPrefix22, 3)) {
        const uint8_t a = frame[9];
        const uint8_t b = frame[10];
        const uint8_t c = frame[11];
        // The five fixed bytes from offset 9 include the sum, as with the finishes.
        if (same(frame, 9, kClosingTail, 5)) {
            note = "closing frame";
            if (!transition(Special, state_, {State::Awake, State::WriteMode}, "closing frame"))
                return {};
            state_ = State::Idle;
            return ack(Special);
        }
        // Power adjust repeats one of two selector bytes at offsets 9 and 10; the byte at offset
        // 11 is the level.
        if (a == b && (a == 0xDC || a == 0x2A)) {
            note = std::string("power adjust, ") + (a == 0xDC ? "first box" : "other box") + ", level " +
                   std::to_string(c);
            if (!sumOk() || !transition(Special, state_, {State::WriteMode}, "power adjust"))
                return {};
            return ack(Special);
        }
        if (a == 0x57 && b == 0x57) {
            note = "function key " + hex({c});
            if (!sumOk() || !transition(Special, state_, {State::Awake}, "function key"))
                return {};
            return ack(Special);
        }
    }
    // Three equal bytes; the key number is the byte minus 0x20, so 0x25 is key 5.
    if (same(frame, 6, kPrefix55, 3) && frame[9] == frame[10] && frame[10] == frame[11]) {
        note = "keypad key " + std::to_string(frame[9] - 0x20);
        if (!sumOk() || !transition(Special, state_, {State::Awake}, "keypad key"))
            return {};
        return ack(Special);
    }
    note = "unknown special function";
    violation("unknown special function " + hex(Bytes(frame.begin() + 6, frame.end())));
    return {};
}

void RadioSim::sendReply(int command, Bytes reply) {
    auto due = Clock::now();
    std::string note;
    // Faults are tried in the order they were added. A fault whose count has run out, or whose
    // command or page does not match, is passed over. A pending skip is used up and also passes
    // the reply on to later faults. The first fault that acts is the only one applied.
    for (Fault& f : faults_) {
        if (f.times == 0 || (f.command != AnyCommand && f.command != command) ||
            (f.page >= 0 && f.page != replyPage_))
            continue;
        if (f.skip > 0) {
            --f.skip;
            continue;
        }
        // A negative count never runs out.
        if (f.times > 0)
            --f.times;
        switch (f.kind) {
        case FaultKind::Silence:
            logFrame(LoggedFrame::ToProgram, command, {}, "fault: silence");
            return;
        case FaultKind::Disconnect:
            logFrame(LoggedFrame::ToProgram, command, {}, "fault: hang up");
            hangUp();
            return;
        case FaultKind::Late:
            due += std::chrono::milliseconds(f.delayMs);
            note = "fault: late by " + std::to_string(f.delayMs) + " ms";
            break;
        case FaultKind::Truncated:
            // A negative keepBytes counts as 0, which queues an empty reply.
            reply.resize(std::min(reply.size(), static_cast<size_t>(std::max(f.keepBytes, 0))));
            note = "fault: cut to " + std::to_string(reply.size()) + " bytes";
            break;
        case FaultKind::WrongAck:
            // Flips the lowest bit of the third byte of the acknowledgement.
            reply[2] ^= 0x01;
            note = "fault: wrong acknowledgement";
            break;
        case FaultKind::WrongEcho:
            // Only read replies echo the request; offset 6 is the first echoed byte.
            if (reply.size() > 6 &&
                (command == ReadMem || command == ReadProgPage || command == ReadDataPage)) {
                reply[6] ^= 0x01;
                note = "fault: wrong echo";
            }
            break;
        case FaultKind::WrongSum:
            if (reply.size() > 6) {
                // Flips the lowest bit of the last byte, which is the low byte of the reply's
                // final sum.
                reply.back() ^= 0x01;
                note = "fault: wrong sum";
            }
            break;
        case FaultKind::CorruptData: {
            // The first data byte after the acknowledgement and the echo; the reply's own sum stays.
            const size_t at = command == ReadMem ? 11 : 10;
            if ((command == ReadMem || command == ReadProgPage || command == ReadDataPage) &&
                reply.size() > at + 2) {
                reply[at] ^= 0x01;
                note = "fault: data byte corrupted";
            }
            break;
        }
        case FaultKind::ExtraBytes:
            // The extra 0xEE bytes come after the whole reply.
            reply.insert(reply.end(), static_cast<size_t>(std::max(f.extraBytes, 0)), 0xEE);
            note = "fault: " + std::to_string(f.extraBytes) + " extra bytes";
            break;
        }
        break;
    }
    // The reply is logged when it is queued, with any fault already applied, even if it is sent
    // later.
    logFrame(LoggedFrame::ToProgram, command, reply, note);
    replies_.push_back({due, std::move(reply)});
}

// A reply is written once its due time has passed. Replies are sent one after another, with the
// next not starting before the previous one has finished on the line. A partial write is resumed
// on a later turn from r.sent.
void RadioSim::flushReplies() {
    if (disconnected_)
        return;
    const auto now = Clock::now();
    // Replies go out in the order they are due; a reply not yet due holds back the ones queued after it.
    while (!replies_.empty() && replies_.front().due <= now) {
        PendingReply& r = replies_.front();
        if (!r.started) {
            // With pacing, a reply cannot start before the previous reply has finished on the
            // line.
            r.start = lineBaud_ > 0 ? std::max(r.due, txLineFree_) : now;
            r.started = true;
        }
        // Paced, only the bytes whose time on the line has passed.
        size_t due = r.bytes.size();
        // Example: with 1.04 ms per byte, 5 ms after the start 4 bytes are due, since 5 / 1.04 is
        // 4.8.
        if (lineBaud_ > 0 && now < r.start + byteTime() * static_cast<long>(r.bytes.size()))
            due = static_cast<size_t>((now - r.start) / byteTime());
        if (due > r.sent) {
            const ssize_t n = ::write(master_, r.bytes.data() + r.sent, due - r.sent);
            if (n < 0)
                return; // the terminal is full; try again on the next turn
            r.sent += static_cast<size_t>(n);
            lastActivity_ = Clock::now();
        }
        if (r.sent < r.bytes.size())
            return;
        // The line is busy until the last byte of this reply has finished.
        if (lineBaud_ > 0)
            txLineFree_ = r.start + byteTime() * static_cast<long>(r.bytes.size());
        replies_.erase(replies_.begin());
    }
}

// Stops parsing and replies for good. After the close, serve() polls descriptor -1, so nothing
// more is read.
void RadioSim::hangUp() {
    disconnected_ = true;
    replies_.clear();
    pending_.clear();
    ::close(master_);
    master_ = -1;
    // The device-side handle stays open until stop(): it keeps the terminal's number from being given to
    // another terminal, whose radio the program would then reach on the old path.
}

void RadioSim::violation(const std::string& text) {
    violations_.push_back(text);
}

void RadioSim::logFrame(LoggedFrame::Direction direction, int command, const Bytes& bytes,
                        const std::string& note) {
    // Line settings are noted only for frames from the program, as they stood when the frame was
    // handled.
    LoggedFrame f{
        direction,   command, bytes, note, direction == LoggedFrame::FromProgram ? lineSettings() : "",
        Clock::now()};
    // The listener runs on the serving thread while mutex_ is held.
    if (listener_)
        listener_(f);
    log_.push_back(std::move(f));
}

// For example "9600 8N1". A rate outside the table is written as custom, and "?" means the
// settings could not be read.
std::string RadioSim::lineSettings() const {
    termios t{};
    if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0)
        return "?";
    const int baud = terminalBaud(t);
    const std::string rate = baud > 0 ? std::to_string(baud) : "custom";
    const char parity = !(t.c_cflag & PARENB) ? 'N' : (t.c_cflag & PARODD) ? 'O' : 'E';
    return rate + " " + std::to_string(terminalDataBits(t)) + parity + ((t.c_cflag & CSTOPB) ? "2" : "1");
}

namespace {

// A memory read or written by address; what lies outside it is left out.
template <size_t N> void store(std::array<uint8_t, N>& memory, size_t address, const Bytes& bytes) {
    // Bytes past the end of the memory are dropped; for N = 256 and address 250, only six bytes
    // are stored.
    for (size_t i = 0; i < bytes.size() && address + i < N; ++i)
        memory[address + i] = bytes[i];
}

template <size_t N> Bytes load(const std::array<uint8_t, N>& memory, size_t address, int length) {
    // A negative length counts as 0, and the end is cut at N. For N = 256, address 250 and length
    // 10, six bytes come back; an address at or past N gives none.
    const size_t end = std::min(N, address + static_cast<size_t>(std::max(length, 0)));
    return address < end
               ? Bytes(memory.begin() + static_cast<long>(address), memory.begin() + static_cast<long>(end))
               : Bytes{};
}

} // namespace

// Test-side access to the simulated memories. Each call takes mutex_, so it never lands in the
// middle of a frame being answered.
void RadioSim::writeExtRam(uint16_t address, const Bytes& bytes) {
    std::lock_guard lock(mutex_);
    store(extRam_, address, bytes);
}

Bytes RadioSim::extRam(uint16_t address, int length) const {
    std::lock_guard lock(mutex_);
    return load(extRam_, address, length);
}

void RadioSim::writeInRam(uint8_t address, const Bytes& bytes) {
    std::lock_guard lock(mutex_);
    store(inRam_, address, bytes);
}

Bytes RadioSim::inRam(uint8_t address, int length) const {
    std::lock_guard lock(mutex_);
    return load(inRam_, address, length);
}

void RadioSim::writeFlash(uint32_t address, const Bytes& bytes) {
    std::lock_guard lock(mutex_);
    store(flash_, address, bytes);
}

Bytes RadioSim::flash(uint32_t address, int length) const {
    std::lock_guard lock(mutex_);
    return load(flash_, address, length);
}

void RadioSim::addFault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void RadioSim::setLinePacing(int baud, int bitsPerByte) {
    std::lock_guard lock(mutex_);
    // kTerminalRate means: follow the terminal's own settings, which followTerminal then reads at
    // once, overwriting the values just set. A baud of zero or less turns pacing off.
    followsTerminal_ = baud == kTerminalRate;
    lineBaud_ = baud > 0 ? baud : 0;
    lineBits_ = bitsPerByte;
    followTerminal();
}

std::vector<int> RadioSim::pagesWritten() const {
    std::lock_guard lock(mutex_);
    // Only pages written since the last mode select for writing.
    return pagesWritten_;
}

void RadioSim::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<LoggedFrame> RadioSim::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<std::string> RadioSim::violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

// Counts only handled frames from the program in log_, so clearLog starts the count again.
// AnyCommand counts every command.
int RadioSim::received(int command) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [command](const LoggedFrame& f) {
        return f.direction == LoggedFrame::FromProgram && (command == AnyCommand || f.command == command);
    }));
}

State RadioSim::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool RadioSim::disconnected() const {
    std::lock_guard lock(mutex_);
    return disconnected_;
}

// Clears the log and the violations only; the state, the memories and the faults stay.
void RadioSim::clearLog() {
    std::lock_guard lock(mutex_);
    log_.clear();
    violations_.clear();
}

std::string RadioSim::describeLog() const {
    std::lock_guard lock(mutex_);
    std::string s;
    for (const auto& f : log_) {
        s += f.direction == LoggedFrame::FromProgram ? "  -> " : "  <- ";
        s += f.bytes.empty() ? "(nothing)" : hex(f.bytes);
        if (!f.note.empty())
            s += "  " + f.note;
        if (!f.line.empty())
            s += "  [" + f.line + "]";
        s += "\n";
    }
    for (const auto& v : violations_)
        s += "  VIOLATION: " + v + "\n";
    return s;
}

// The line is quiet when the program has no unread bytes waiting in the terminal, nothing is
// waiting to arrive, be parsed or be sent, and nothing has moved for 30 ms. Each wait lasts at
// most kQuiet, so the quiet time is checked again even with no notification. Returns false only
// when a wait times out at or after the deadline.
bool RadioSim::settle(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::unique_lock lock(mutex_);
    for (;;) {
        int unread = 0;
        if (master_ >= 0)
            ::ioctl(master_, FIONREAD, &unread);
        const bool quiet = Clock::now() - lastActivity_ >= kQuiet;
        if (unread == 0 && inbox_.empty() && pending_.empty() && replies_.empty() && quiet)
            return true;
        if (changed_.wait_until(lock, std::min(deadline, Clock::now() + kQuiet)) == std::cv_status::timeout &&
            Clock::now() >= deadline)
            return false;
    }
}

// Checks the predicate every 2 ms without holding the mutex, so the predicate may call the
// accessors. It is checked once more after the last sleep before the deadline ends the wait.
bool RadioSim::waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!predicate()) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void RadioSim::setFrameListener(std::function<void(const LoggedFrame&)> listener) {
    std::lock_guard lock(mutex_);
    // The listener replaces any earlier one; it is taken under mutex_, so it never changes in the
    // middle of a logFrame call.
    listener_ = std::move(listener);
}

} // namespace radiosim
