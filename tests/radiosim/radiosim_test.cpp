// The simulated radio on its own: frames written by hand to its device, replies and verdicts read back.

#include "radiosim/RadioSim.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using radiosim::Bytes;
using radiosim::Fault;
using radiosim::FaultKind;
using radiosim::RadioSim;

// Fixed frames compared byte for byte: the simulator answers kHello with kHelloAck and kWriteMode
// with kModeAck, which is the order wake() checks.
const Bytes kHello = {0x5A, 0x31, 0xC6, 0x5D, 0x2B, 0x94};
const Bytes kHelloAck = {0x5A, 0x13, 0x6C, 0xD5, 0xB2, 0x49};
const Bytes kWriteMode = {0x5A, 0x32, 0x7D, 0x15, 0xA3, 0xF8, 0x5A, 0xC3, 0xE7};
const Bytes kModeAck = {0x5A, 0x23, 0xD7, 0x51, 0x3A, 0x8F};
// Read external RAM 0x02F6, 10 bytes; the sum 0x5AA5 + every byte before it.
const Bytes kReadStamp = {0x5A, 0x36, 0xA1, 0xF3, 0x06, 0x4B, 0x85, 0x02, 0xF6, 0x00, 0x0A, 0x5E, 0xA1};

// The frame followed by its sum: 0x5AA5 plus every byte, high byte first.
Bytes withSum(Bytes frame) {
    // For the frame {0x01, 0x02} the sum is 0x5AA5 + 3 = 0x5AA8, so 0x5A and then 0xA8 are
    // appended; any carry past 16 bits is dropped by the masks.
    uint32_t sum = 0x5AA5;
    for (uint8_t b : frame)
        sum += b;
    frame.push_back(static_cast<uint8_t>((sum >> 8) & 0xFF));
    frame.push_back(static_cast<uint8_t>(sum & 0xFF));
    return frame;
}

// Each test gets a newly started simulator and its own end of the device, opened non-blocking so
// collect() can poll it, and with O_NOCTTY so the pseudo-terminal does not become the test
// process's controlling terminal.
class RadioSimTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim.start(&error)) << error;
        fd = ::open(sim.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        if (fd >= 0)
            ::close(fd);
    }

    // Sends the bytes and collects what comes back until `expected` bytes are in or the time is up.
    Bytes exchange(const Bytes& request, size_t expected, int timeoutMs = 1000) {
        EXPECT_EQ(::write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
        return collect(expected, timeoutMs);
    }
    // Polls in 10 ms steps until at least `expected` bytes are in or the deadline passes. The
    // result can be shorter, or empty when nothing comes, and one read can take up to 256 bytes,
    // so it can also be longer than `expected`.
    Bytes collect(size_t expected, int timeoutMs) {
        Bytes got;
        const auto deadline = radiosim::Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (got.size() < expected && radiosim::Clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                uint8_t buf[256];
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n > 0)
                    got.insert(got.end(), buf, buf + n);
            }
        }
        return got;
    }
    // Hello and then mode select, the two frames the simulator needs before reads in write mode. A
    // failing ASSERT here returns only from wake(), so the calling test still runs its next line.
    void wake() {
        ASSERT_EQ(exchange(kHello, 6), kHelloAck);
        ASSERT_EQ(exchange(kWriteMode, 6), kModeAck);
    }

    RadioSim sim;
    int fd = -1;
};

// The simulator's end must be raw: no line editing, no echo and no output processing, or bytes
// such as 0x0A would be changed on the way.
TEST_F(RadioSimTest, PublishesARawTerminal) {
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(t.c_oflag & OPOST);
}

// The 23 bytes are the 6 of the acknowledgement, the 5 of the echo, the 10 asked for and the 2 of
// the sum. Violations are read only once settle() has returned true.
TEST_F(RadioSimTest, AnswersTheIdentifyReadFromItsExternalRam) {
    wake();
    const Bytes reply = exchange(kReadStamp, 23);
    const Bytes expected = {0x5A, 0x63, 0x1A, 0x3F, 0x60, 0xB4,                         // acknowledgement
                            0x85, 0x02, 0xF6, 0x00, 0x0A,                               // echo
                            0x10, 0x36, 0x06, 0x68, 0x66, 0x00, 0x00, 0x00, 0x00, 0x66, // stamp .. model 102
                            0x5C, 0x25};                                                // 0x5AA5 + data
    EXPECT_EQ(reply, expected);
    ASSERT_TRUE(sim.settle());
    EXPECT_TRUE(sim.violations().empty());
    EXPECT_EQ(sim.state(), radiosim::State::WriteMode);
}

TEST_F(RadioSimTest, RefusesFramesThatBreakTheProtocol) {
    struct Case {
        const char* name;
        std::function<void(RadioSimTest&)> send;
        const char* violation;
    };
    // Each case breaks one rule of the protocol, and the loop expects exactly one violation whose
    // text contains the case's fragment. The simulator is not restarted between cases, so a case
    // that needs a hello sends it first.
    const Case cases[] = {
        {"mode select without hello", [](RadioSimTest& t) { t.exchange(kWriteMode, 6, 100); },
         "without a hello"},
        {"read without write mode",
         [](RadioSimTest& t) {
             t.exchange(kHello, 6);
             t.exchange(kReadStamp, 23, 100);
         },
         "outside write mode"},
        {"wrong sum",
         [](RadioSimTest& t) {
             t.wake();
             Bytes bad = kReadStamp;
             bad.back() ^= 0x01;
             t.exchange(bad, 23, 100);
         },
         "sum"},
        {"wrong header",
         [](RadioSimTest& t) {
             t.exchange({0x5A, 0x31, 0xC6, 0x5D, 0x2B, 0x95}, 6, 100);
         },
         "wrong header"},
        {"stray bytes",
         [](RadioSimTest& t) {
             // A single byte with a 50 ms wait: the case only has to give the simulator time to
             // notice the bytes.
             t.exchange({0x00, 0x31, 0x5B}, 1, 50);
         },
         "stray bytes"},
        {"a data page asked with the program-page command",
         [](RadioSimTest& t) {
             t.exchange(kHello, 6);
             t.exchange({0x5A, 0x32, 0x7D, 0x15, 0xA3, 0xF8, 0x5A, 0x61, 0xD4}, 6);
             t.exchange(withSum({0x5A, 0x34, 0x9B, 0x7F, 0xD0, 0x35, 0xC8, 0x00, 0x04, 0x00}), 1037, 100);
         },
         "other page kind"},
        {"a page read in write mode",
         [](RadioSimTest& t) {
             t.wake();
             t.exchange(withSum({0x5A, 0x3A, 0xB2, 0x7C, 0x5E, 0x09, 0xC8, 0x00, 0x04, 0x00}), 1037, 100);
         },
         "outside flash-read mode"},
        {"outside the memory",
         [](RadioSimTest& t) {
             t.wake();
             // external RAM 0x0AFF, 2 bytes: one past the end
             Bytes frame = {0x5A, 0x36, 0xA1, 0xF3, 0x06, 0x4B, 0x85, 0x0A, 0xFF, 0x00, 0x02};
             // The sum is built the same way as withSum(): 0x5AA5 plus every byte, high byte
             // first.
             uint32_t sum = 0x5AA5;
             for (uint8_t b : frame)
                 sum += b;
             frame.push_back(static_cast<uint8_t>((sum >> 8) & 0xFF));
             frame.push_back(static_cast<uint8_t>(sum & 0xFF));
             t.exchange(frame, 20, 100);
         },
         "outside the memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared before each case, so that only the violation from that case counts
        // toward the size of 1.
        sim.clearLog();
        c.send(*this);
        ASSERT_TRUE(sim.settle());
        const auto v = sim.violations();
        ASSERT_EQ(v.size(), 1u) << sim.describeLog();
        EXPECT_NE(v[0].find(c.violation), std::string::npos) << v[0];
    }
}

TEST_F(RadioSimTest, InjectsFaultsIntoItsReplies) {
    struct Case {
        Fault fault;
        Bytes expected;
    };
    // Each case waits for 8 bytes for 150 ms. Only the extra-bytes reply reaches 8; the others end
    // on the timeout with whatever has come. Fault fields left out keep their defaults.
    const Case cases[] = {
        {{FaultKind::Silence, radiosim::Hello}, {}},
        {{.kind = FaultKind::Truncated, .command = radiosim::Hello, .keepBytes = 2}, {0x5A, 0x13}},
        {{FaultKind::WrongAck, radiosim::Hello}, {0x5A, 0x13, 0x6D, 0xD5, 0xB2, 0x49}},
        {{.kind = FaultKind::ExtraBytes, .command = radiosim::Hello, .extraBytes = 2},
         {0x5A, 0x13, 0x6C, 0xD5, 0xB2, 0x49, 0xEE, 0xEE}},
        // a fault for another command leaves the hello alone
        {{FaultKind::Silence, radiosim::ReadMem}, kHelloAck},
    };
    for (const Case& c : cases) {
        // Only the case's own fault is active during its exchange.
        sim.clearFaults();
        sim.addFault(c.fault);
        EXPECT_EQ(exchange(kHello, 8, 150), c.expected);
    }
    ASSERT_TRUE(sim.settle());
    EXPECT_TRUE(sim.violations().empty()) << sim.describeLog();
}

TEST_F(RadioSimTest, ALateReplyComesAfterItsDelayAndFaultsCountTheirFrames) {
    // skip = 1 lets the first matching hello through untouched; the second is delayed by 150 ms.
    sim.addFault({.kind = FaultKind::Late, .command = radiosim::Hello, .skip = 1, .delayMs = 150});
    EXPECT_EQ(exchange(kHello, 6), kHelloAck); // skipped
    const auto start = radiosim::Clock::now();
    EXPECT_EQ(exchange(kHello, 6), kHelloAck);
    EXPECT_GE(radiosim::Clock::now() - start, std::chrono::milliseconds(150));
    // The 100 ms wait is shorter than the 150 ms delay, so a full acknowledgement here shows that
    // the fault no longer applies.
    EXPECT_EQ(exchange(kHello, 6, 100), kHelloAck); // used up
}

TEST_F(RadioSimTest, PacedBytesTakeTheirTimeOnTheLine) {
    // 11 bits at 9600 baud take 11 / 9600 s, about 1.146 ms a byte.
    sim.setLinePacing(9600); // 11 bits a byte: 1.146 ms
    wake();
    // Read 100 bytes of external RAM: 13 bytes there, 113 back.
    const auto start = radiosim::Clock::now();
    const Bytes reply =
        exchange(withSum({0x5A, 0x36, 0xA1, 0xF3, 0x06, 0x4B, 0x85, 0x01, 0x00, 0x00, 0x64}), 113);
    const auto took = radiosim::Clock::now() - start;
    EXPECT_EQ(reply.size(), 113u);
    // There are 13 + 113 = 126 bytes on the line; at 1145 µs each, rounded down, that is at least
    // about 144 ms.
    EXPECT_GE(took, std::chrono::microseconds(126 * 1145));
    EXPECT_LT(took, std::chrono::milliseconds(1000));
    ASSERT_TRUE(sim.settle());
    EXPECT_TRUE(sim.violations().empty()) << sim.describeLog();
}

TEST_F(RadioSimTest, PacedAtTheTerminalsOwnSettingsTheBytesFollowThem) {
    // With kTerminalRate the pace follows whatever speed and character size the test's end sets
    // with tcsetattr.
    sim.setLinePacing(RadioSim::kTerminalRate);
    wake();
    // Read 100 bytes of external RAM: 13 bytes there, 113 back.
    const Bytes read = withSum({0x5A, 0x36, 0xA1, 0xF3, 0x06, 0x4B, 0x85, 0x01, 0x00, 0x00, 0x64});
    const auto took = [&] {
        const auto start = radiosim::Clock::now();
        EXPECT_EQ(exchange(read, 113).size(), 113u);
        return radiosim::Clock::now() - start;
    };
    // 2400 baud 8N2: 11 bits a byte, 4.6 ms, 577 ms for the 126 bytes. (A pseudo-terminal keeps no parity.)
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::cfsetspeed(&t, B2400);
    // CSTOPB adds a second stop bit: 1 start + 8 data + 2 stop = 11 bits. At 2400 baud that is
    // 4.583 ms a byte, and 126 × 4583 / 1000 = 577 ms.
    t.c_cflag |= CSTOPB;
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &t), 0);
    EXPECT_GE(took(), std::chrono::milliseconds(126 * 4583 / 1000));
    // 38400 baud: 36 ms.
    ::cfsetspeed(&t, B38400);
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &t), 0);
    // At 38400 baud, 11 bits take about 0.286 ms, so the 126 bytes take about 36 ms, well under
    // the 300 ms bound.
    EXPECT_LT(took(), std::chrono::milliseconds(300));
    ASSERT_TRUE(sim.settle());
    EXPECT_TRUE(sim.violations().empty()) << sim.describeLog();
}

TEST_F(RadioSimTest, KeepsServingWhileTheProgramOpensAndClosesTheDevice) {
    for (int i = 0; i < 3; ++i) {
        ::close(fd);
        fd = ::open(sim.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(exchange(kHello, 6), kHelloAck);
    }
    // Each of the three opens got its hello through, so the count covers all of them across
    // reopenings.
    EXPECT_EQ(sim.received(radiosim::Hello), 3);
}

TEST_F(RadioSimTest, HangingUpEndsTheDevice) {
    sim.addFault({FaultKind::Disconnect, radiosim::Hello});
    // No reply comes, and the device is closed from the simulator's side; poll on the test's end
    // then reports POLLHUP.
    EXPECT_TRUE(exchange(kHello, 6, 100).empty());
    EXPECT_TRUE(sim.disconnected());
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 100), 1);
    EXPECT_TRUE(p.revents & POLLHUP); // the terminal is gone
}

} // namespace
