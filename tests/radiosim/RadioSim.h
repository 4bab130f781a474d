#pragma once
// A simulated radio on a pseudo-terminal. It answers the program's command frames from the radio's side,
// in its own code (none of the program's frame builders or checksum routine), holds flash, internal and
// external RAM, checks every frame it receives (header, sum, state transition, range), logs every frame in
// both directions, and injects faults on request. It runs in a thread of its own, so the program's
// single-threaded link talks to it through the real serial control on the pseudo-terminal's path.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace radiosim {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// Command numbers as the radio knows them (the second header byte less 0x31).
enum Command : int {
    Hello = 0,
    ModeSelect = 1,
    WriteProgPage = 2,
    ReadProgPage = 3,
    Unused4 = 4,
    ReadMem = 5,
    WriteMem = 6,
    Special = 7,
    WriteDataPage = 8,
    ReadDataPage = 9,
    AnyCommand = -1,
};

// Where the radio stands in a session.
enum class State { Idle, Awake, WriteMode, ReadMode };

enum class FaultKind {
    Silence,     // no reply
    Late,        // the reply after delayMs
    Truncated,   // only the first keepBytes bytes of the reply
    WrongAck,    // a byte of the acknowledgement altered
    WrongEcho,   // a byte of the echoed parameters altered (replies with an echo)
    WrongSum,    // the reply's own sum altered (replies that carry one)
    ExtraBytes,  // extraBytes more bytes after the reply
    Disconnect,  // the radio hangs up: the pseudo-terminal is closed, nothing more is answered
    CorruptData, // one data byte of a read reply altered, its sum left as it was (read pages and memory)
};

struct Fault {
    FaultKind kind = FaultKind::Silence;
    int command = AnyCommand; // the command whose replies it hits
    int page = -1;            // with a page command: only the frames of this page (-1: any page)
    int skip = 0;             // matching frames that pass untouched first
    int times = 1;            // frames it hits; negative: every one
    int delayMs = 300;        // Late
    int keepBytes = 3;        // Truncated
    int extraBytes = 4;       // ExtraBytes
};

struct LoggedFrame {
    enum Direction { FromProgram, ToProgram } direction;
    int command = AnyCommand; // of the frame, or of the frame it answers
    Bytes bytes;
    std::string note; // what the radio made of it
    std::string line; // line settings of the pseudo-terminal when the frame arrived ("9600 8N2")
    Clock::time_point at;
};

// Where the firmware carries its stamp; a firmware write reports it as the radio's own from then on.
constexpr uint16_t kFirmwareStampAddr = 0x1C20;
// External RAM addresses of the identity the program reads.
constexpr uint16_t kStampAddr = 0x02F6; // five stamp bytes, then four more, then the model code
constexpr uint16_t kTagAddr = 0x0388;
constexpr uint16_t kModelFlagAddr = 0x00F1;

class RadioSim {
public:
    RadioSim();
    ~RadioSim();
    RadioSim(const RadioSim&) = delete;
    RadioSim& operator=(const RadioSim&) = delete;

    // Opens the pseudo-terminal (raw mode set before the path is known outside), keeps its own handle on
    // the device side open, and starts serving. False with a reason when the system refuses.
    bool start(std::string* error = nullptr);
    void stop();
    const std::string& path() const { return path_; }

    // Memories (addresses as the radio has them). The default identity: firmware stamp "1036066866" of
    // model 102 at 0x02F6, the model tag at 0x0388, model flag byte 0x00.
    void writeExtRam(uint16_t address, const Bytes& bytes);
    Bytes extRam(uint16_t address, int length) const;
    void writeInRam(uint8_t address, const Bytes& bytes);
    Bytes inRam(uint8_t address, int length) const;
    void writeFlash(uint32_t address, const Bytes& bytes);
    Bytes flash(uint32_t address, int length) const;
    // Identity shortcuts.
    void setModelTag(const Bytes& tag) { writeExtRam(kTagAddr, tag); }
    void setStampByte2(uint8_t value) { writeExtRam(kStampAddr + 1, {value}); }
    void setModelFlag(uint8_t value) { writeExtRam(kModelFlagAddr, {value}); }

    void addFault(const Fault& fault);
    void clearFaults();

    // Paces the bytes of both directions as a serial line would: each byte takes bitsPerByte / baud seconds
    // (9600 baud 8N2: 11 bits, about 1.15 ms). A frame is taken when its last byte has come over the line,
    // and a reply goes out byte by byte. 0 baud: no pacing (the default; tests run without). kTerminalRate:
    // at the rate and character size the program sets on the terminal, followed as it changes them, so the
    // terminal behaves as a line at the program's own settings whose device reports every byte sent at once.
    static constexpr int kTerminalRate = -1;
    void setLinePacing(int baud, int bitsPerByte = 11);

    // The pages of the flash written since the last wake in write mode, in the order they came.
    std::vector<int> pagesWritten() const;

    // What happened.
    std::vector<LoggedFrame> log() const;
    std::vector<std::string> violations() const;
    int received(int command) const; // frames of that command from the program (AnyCommand: all)
    State state() const;
    bool disconnected() const;
    void clearLog();
    std::string describeLog() const; // a readable dump for failure messages

    // Waits until the program's bytes sent so far have been read and answered, and nothing else is due.
    bool settle(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    // Waits until predicate() holds, checked under the simulator's lock after every change.
    bool waitFor(const std::function<bool()>& predicate,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

    // Called in the simulator's thread for every frame logged (the radiosim command prints them).
    void setFrameListener(std::function<void(const LoggedFrame&)> listener);

private:
    struct PendingReply {
        Clock::time_point due;
        Bytes bytes;
        Clock::time_point start{}; // when its first byte went on the line
        bool started = false;
        size_t sent = 0;
    };
    struct Arrival {
        Clock::time_point at; // when the byte has come over the line
        uint8_t byte;
    };

    void serve();
    void readInput();
    void parseFrames();
    void handleFrame(int command, const Bytes& frame);
    Bytes answer(int command, const Bytes& frame, std::string& note);
    Bytes answerSpecial(const Bytes& frame, std::string& note);
    Bytes answerWritePage(int command, const Bytes& frame, std::string& note);
    Bytes answerReadPage(int command, const Bytes& frame, std::string& note);
    void takeArrivals();
    Clock::duration byteTime() const;
    void sendReply(int command, Bytes reply);
    void flushReplies();
    void hangUp();
    void violation(const std::string& text);
    void logFrame(LoggedFrame::Direction direction, int command, const Bytes& bytes, const std::string& note);
    std::string lineSettings() const;
    bool transition(int command, State from, std::initializer_list<State> allowed, const char* what);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    bool stopping_ = false;
    int master_ = -1;
    int slave_ = -1;
    std::string path_;

    std::array<uint8_t, 0x10000> flash_{};
    std::array<uint8_t, 0x100> inRam_{};
    std::array<uint8_t, 0xB00> extRam_{};

    State state_ = State::Idle;
    bool disconnected_ = false;
    std::deque<Arrival> inbox_;        // bytes read from the terminal, still on the line when paced
    Bytes pending_;                    // bytes of a frame not yet complete
    Clock::time_point lastByte_{};     // last byte from the program
    Clock::time_point lastActivity_{}; // last byte either way
    std::vector<PendingReply> replies_;
    std::vector<Fault> faults_;
    std::vector<LoggedFrame> log_;
    std::vector<std::string> violations_;
    std::function<void(const LoggedFrame&)> listener_;

    // The scrambler as the radio applies it: the key table and the inverses of the key and data tables.
    std::array<uint8_t, 256> keyInverse_{};
    std::array<uint8_t, 256> datInverse_{};
    std::mt19937 keys_{std::random_device{}()};
    std::vector<int> pagesWritten_;
    bool programWritten_ = false; // pages 7 to 49 written since the last wake in write mode, not finished yet
    int replyPage_ = -1;          // page of the frame being answered, for page faults

    void followTerminal();

    bool followsTerminal_ = false; // paced at kTerminalRate: the line follows the terminal's settings
    int lineBaud_ = 0;             // in effect; 0: no pacing
    int lineBits_ = 11;
    Clock::time_point rxLineFree_{}; // when the line from the program is free again
    Clock::time_point txLineFree_{}; // when the line to the program is free again
};

const char* stateName(State state);

} // namespace radiosim
