/*
 * Packs a Replay into a compact byte string and unpacks it, and names scene objects by text paths
 * that a later run can resolve. EncodeReplay appends the fields through Writer and ends with a
 * CRC-32 of the bytes before it. DecodeReplay checks that sum, then reads the fields through
 * Reader in the same order, so a change to one side needs its twin on the other and a new
 * kReplayFormat. Reader keeps its first failure, so decoding can run on and be judged at the end.
 * ObjectPath and FindByObjectPath must agree on how same-named siblings are numbered.
 */
#include "engine/ReplayFile.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/Runtime.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "HAULRPLY";
// Bounds a damaged length can never pass: no real recording comes near them.
constexpr uint64_t kMaxFrames = 50'000'000;
constexpr uint64_t kMaxEventsPerFrame = 100'000;
constexpr uint64_t kMaxText = 1 << 16;
constexpr uint64_t kMaxPrefs = 1 << 20;
constexpr uint64_t kMaxKeys = 4096;
constexpr uint64_t kRunInline = 63;
// No frame the game steps is longer (the window holds a stall to a quarter second, the runner
// runs at 1 frame a second at the slowest), and no clock runs past a century.
constexpr float kMaxStep = 10;
constexpr double kMaxClock = 3.2e9;

// Two positive comparisons, so that NaN, which fails both, counts as out of range.
bool StepInRange(float dt) {
    return dt >= 0 && dt <= kMaxStep;
}

// The usual reflected CRC-32, a byte at a time. The table is built on the first call and kept;
// entry i is what eight single-bit steps make of the byte i.
uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Folds the sign into the low bit so that small negative numbers stay short in Writer::Var: 0, -1,
// 1, -2 become 0, 1, 2, 3. For a negative v, v >> 63 has every bit set and flips the shifted
// value.
uint64_t ZigZag(int64_t v) {
    return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
}
// The low bit chooses the mask: 3 gives 1 ^ -1 = -2, and 2 gives 1 ^ 0 = 1.
int64_t UnZigZag(uint64_t v) {
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
}

// A time step that is a whole number of microseconds, as the window's are.
std::optional<int64_t> Micros(float dt) {
    // The negated comparison turns away NaN as well as negative steps, and the upper limit keeps
    // infinity from reaching llround.
    if (!(dt >= 0) || dt > 1000.0f) return std::nullopt;
    const int64_t us = std::llround(static_cast<double>(dt) * 1e6);
    // Playback has to feed the engine the identical float, so a step counts as whole only if it
    // comes back bit for bit. 0.016667f passes as 16667; 1/60 as a float would come back as
    // 0.016667f and is refused. Negative zero is refused too, since it would return as plain zero.
    if (std::bit_cast<uint32_t>(static_cast<float>(static_cast<double>(us) / 1e6)) !=
        std::bit_cast<uint32_t>(dt))
        return std::nullopt;
    return us;
}
// Keep this the same arithmetic as the round trip in Micros. Any other rounding could give back
// steps whose last bit differs from the recorded ones.
float FromMicros(int64_t us) {
    return static_cast<float>(static_cast<double>(us) / 1e6);
}

class Writer {
public:
    std::string out;
    void U8(uint8_t v) { out.push_back(static_cast<char>(v)); }
    // Seven bits a byte, lowest first, with the top bit set on every byte but the last: 300 goes
    // out as 0xAC 0x02. Small numbers take one byte, the largest 64-bit ones ten.
    void Var(uint64_t v) {
        while (v >= 0x80) {
            U8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<uint8_t>(v));
    }
    void Int(int64_t v) { Var(ZigZag(v)); }
    // Shifting rather than copying memory puts the lowest byte first on any machine, which is the
    // order Reader::Fixed puts together again.
    void Fixed(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void F32(float v) { Fixed(std::bit_cast<uint32_t>(v), 4); }
    void F64(double v) { Fixed(std::bit_cast<uint64_t>(v), 8); }
    void Str(std::string_view s) {
        Var(s.size());
        out.append(s);
    }
};

// Reads back what Writer wrote, with a failure that sticks: once Fail is called, ok() stays false
// and why() keeps the first reason. Callers can read a group of fields and test ok() once, as long
// as they don't size or loop by a number from a failed read; Bounded is there for that.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    bool done() const { return pos_ == in_.size(); }
    const std::string& why() const { return why_; }
    void Fail(std::string why) {
        if (ok_) why_ = std::move(why);
        ok_ = false;
    }
    uint8_t U8() {
        // pos_ is never moved past the end, so the subtraction in Str that works out what is left
        // cannot wrap.
        if (pos_ >= in_.size()) {
            Fail("it ends too early");
            return 0;
        }
        return static_cast<uint8_t>(in_[pos_++]);
    }
    uint64_t Var() {
        uint64_t v = 0;
        // The shifts 0, 7 and so on up to 63 allow ten bytes, the most Writer::Var produces. A
        // failed U8 gives 0, which has no continuation bit and ends the number at once.
        for (int shift = 0; shift < 64 && ok_; shift += 7) {
            const uint8_t b = U8();
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail("a number runs on too long");
        return 0;
    }
    // Gives 0 after any failure, including one from an earlier read, so the result can go straight
    // into resize: a damaged length then allocates nothing.
    uint64_t Bounded(uint64_t max, const char* what) {
        const uint64_t v = Var();
        if (v > max) Fail(std::string("it claims too many ") + what);
        return ok_ ? v : 0;
    }
    int64_t Int() { return UnZigZag(Var()); }
    int32_t Int32() {
        const int64_t v = Int();
        if (v < INT32_MIN || v > INT32_MAX) Fail("a number is out of range");
        return ok_ ? static_cast<int32_t>(v) : 0;
    }
    uint64_t Fixed(int bytes) {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(U8()) << (8 * i);
        return v;
    }
    float F32() { return std::bit_cast<float>(static_cast<uint32_t>(Fixed(4))); }
    double F64() { return std::bit_cast<double>(Fixed(8)); }
    std::string Str() {
        const uint64_t n = Bounded(kMaxText, "characters");
        // Compares n with what is left before taking the substring, so a cut-off text fails
        // instead of coming back short. If Bounded has already failed, its reason is the one kept.
        if (!ok_ || n > in_.size() - pos_) {
            Fail("it ends inside a text");
            return {};
        }
        std::string s(in_.substr(pos_, n));
        pos_ += n;
        return s;
    }

private:
    std::string_view in_;
    size_t pos_ = 0;
    bool ok_ = true;
    std::string why_;
};

void WriteKeys(Writer& w, const std::vector<std::string>& keys) {
    w.Var(keys.size());
    for (const auto& k : keys) w.Str(k);
}
std::vector<std::string> ReadKeys(Reader& r) {
    std::vector<std::string> keys(r.Bounded(kMaxKeys, "keys"));
    for (auto& k : keys) k = r.Str();
    return keys;
}

// One bit for each mouse button: buttons 0 and 2 together give 1 | 4 = 5.
uint8_t Bits(const bool (&b)[3]) {
    return static_cast<uint8_t>((b[0] ? 1 : 0) | (b[1] ? 2 : 0) | (b[2] ? 4 : 0));
}
void SetBits(bool (&b)[3], uint8_t v) {
    for (int i = 0; i < 3; ++i) b[i] = (v >> i) & 1;
}

// The mask in an event's second byte. These values are part of the file layout, so renumbering
// them would misread existing files. kHalves marks no field; it tells how a and b are written.
enum : uint8_t { kNumber = 1, kA = 2, kB = 4, kText = 8, kPath = 16, kHalves = 32 };

// Pointer positions are on half pixels: a and b then go as whole numbers of halves.
bool Halves(float v) {
    // Negative zero is refused because a whole number cannot carry its sign. NaN and infinity fail
    // the size test.
    const float twice = v * 2;
    return std::fabs(v) < 1e6f && twice == std::trunc(twice) && !(v == 0 && std::signbit(v));
}

// The mask tells ReadEvent which fields follow. A mouse move to (640.5, 360) takes six bytes: the
// kind, the mask, then 1281 and 720 in two bytes each, against ten with raw floats. Both a and b
// must be on halves, or both go raw.
void WriteEvent(Writer& w, const ReplayEvent& e) {
    w.U8(static_cast<uint8_t>(e.kind));
    // Fields at zero (bit for bit, so a negative zero is kept) are left out.
    const uint8_t full = static_cast<uint8_t>(
        (e.number ? kNumber : 0) | (std::bit_cast<uint32_t>(e.a) ? kA : 0) |
        (std::bit_cast<uint32_t>(e.b) ? kB : 0) | (e.text.empty() ? 0 : kText) |
        (e.path.empty() ? 0 : kPath) | (Halves(e.a) && Halves(e.b) ? kHalves : 0));
    w.U8(full);
    if (full & kNumber) w.Int(e.number);
    if (full & kHalves) {
        if (full & kA) w.Int(static_cast<int64_t>(e.a * 2));
        if (full & kB) w.Int(static_cast<int64_t>(e.b * 2));
    } else {
        if (full & kA) w.F32(e.a);
        if (full & kB) w.F32(e.b);
    }
    if (full & kText) w.Str(e.text);
    if (full & kPath) w.Str(e.path);
}

ReplayEvent ReadEvent(Reader& r) {
    ReplayEvent e;
    const uint8_t kind = r.U8();
    // KeyDown and Named are the first and last kinds. A kind added after Named needs this bound
    // moved, or files holding it are refused.
    if (kind < static_cast<uint8_t>(ReplayKind::KeyDown) ||
        kind > static_cast<uint8_t>(ReplayKind::Named))
        r.Fail("it holds an input of an unknown kind");
    e.kind = static_cast<ReplayKind>(kind);
    const uint8_t mask = r.U8();
    if (mask & ~(kNumber | kA | kB | kText | kPath | kHalves))
        r.Fail("an input has unknown fields");
    // Fields come in the order WriteEvent uses. One that is absent keeps ReplayEvent's default of
    // zero or empty, which is exactly the value WriteEvent leaves out.
    if (mask & kNumber) e.number = r.Int32();
    auto half = [&] {
        const int64_t v = r.Int();
        // Twice the 1e6 limit in Halves. A float holds whole numbers of this size exactly, so
        // halving gives back the recorded value.
        if (v < -2'000'000 || v > 2'000'000) r.Fail("a position is out of range");
        return r.ok() ? static_cast<float>(v) / 2 : 0.0f;
    };
    if (mask & kA) e.a = mask & kHalves ? half() : r.F32();
    if (mask & kB) e.b = mask & kHalves ? half() : r.F32();
    if (mask & kText) e.text = r.Str();
    if (mask & kPath) e.path = r.Str();
    return e;
}

void WriteTime(Writer& w, const Time& t) {
    w.F32(t.timeScale);
    w.F32(t.deltaTime);
    w.F32(t.unscaledDeltaTime);
    w.F64(t.time);
    w.F64(t.unscaledTime);
    w.F32(t.fixedDeltaTime);
    w.Int(t.frameCount);
    w.Int(t.maxFixedStepsPerFrame);
}
Time ReadTime(Reader& r) {
    Time t;
    t.timeScale = r.F32();
    t.deltaTime = r.F32();
    t.unscaledDeltaTime = r.F32();
    t.time = r.F64();
    t.unscaledTime = r.F64();
    t.fixedDeltaTime = r.F32();
    t.frameCount = r.Int();
    t.maxFixedStepsPerFrame = r.Int32();
    return t;
}

// Frames go as records of three kinds, told by the low two bits of their first byte, whose
// other six bits count (up to 62; 63 means a number follows):
// - a quiet run: frames that repeat the time step before them and carry no input (a headless
//   run is almost all of these);
// - a step run: frames with no input whose time steps are whole microseconds, each written as
//   its difference from the one before (a window's frames, a byte or two each);
// - one frame with its input, and its time step when that changed.
enum : uint8_t { kQuietRun = 0, kStepRun = 1, kFrame = 2 };
// Marks in the bits that the two kinds of run use for their count. WriteFrames sets the raw mark
// only along with the new-step mark, and ReadFrames tests the raw one first.
constexpr uint8_t kFrameNewStep = 4, kFrameRawStep = 8;

// A run of 100 quiet frames takes two bytes: 63 << 2 = 252, then 37. A run of exactly 63 still
// needs a 0 after its first byte, because the reader expects a number whenever it sees 63.
void WriteCount(Writer& w, uint8_t kind, uint64_t count) {
    const uint64_t inlined = count < kRunInline ? count : kRunInline;
    w.U8(static_cast<uint8_t>(kind | (inlined << 2)));
    if (inlined == kRunInline) w.Var(count - kRunInline);
}

// Plain == would take 0 and -0 for the same step, and the sign would be lost in a quiet run.
bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// dt is the step last written; it starts at 0 here and in ReadFrames, and the two must carry it
// alike. Four inputless frames of 16667, 16667, 16667 and 16668 microseconds become a step run of
// one (+16667), a quiet run of two and a step run of one (+1).
void WriteFrames(Writer& w, const std::vector<ReplayFrame>& frames) {
    w.Var(frames.size());
    float dt = 0;
    size_t i = 0;
    const size_t n = frames.size();
    while (i < n) {
        const ReplayFrame& f = frames[i];
        if (f.events.empty() && SameBits(f.dt, dt)) {
            size_t k = i;
            while (k < n && frames[k].events.empty() && SameBits(frames[k].dt, dt)) ++k;
            WriteCount(w, kQuietRun, k - i);
            i = k;
            continue;
        }
        if (f.events.empty() && Micros(dt) && Micros(f.dt)) {
            // The run stops at a step equal to the one before, leaving it to the cheaper quiet
            // run. The first frame is sure to enter, as the branch above has taken any that
            // repeats dt, so the count is never 0, which ReadFrames refuses.
            size_t k = i;
            float last = dt;
            while (k < n && frames[k].events.empty() && !SameBits(frames[k].dt, last) &&
                   Micros(frames[k].dt)) {
                last = frames[k].dt;
                ++k;
            }
            WriteCount(w, kStepRun, k - i);
            for (; i < k; ++i) {
                w.Var(ZigZag(*Micros(frames[i].dt) - *Micros(dt)));
                dt = frames[i].dt;
            }
            continue;
        }
        const bool newStep = !SameBits(f.dt, dt);
        // A difference needs whole microseconds at both ends; otherwise the float goes as it is. A
        // step of 1/60 s is written this way once, and quiet runs then repeat it.
        const bool raw = newStep && !(Micros(dt) && Micros(f.dt));
        w.U8(static_cast<uint8_t>(kFrame | (newStep ? kFrameNewStep : 0) |
                                  (raw ? kFrameRawStep : 0)));
        if (raw)
            w.F32(f.dt);
        else if (newStep)
            w.Var(ZigZag(*Micros(f.dt) - *Micros(dt)));
        dt = f.dt;
        w.Var(f.events.size());
        for (const auto& e : f.events) WriteEvent(w, e);
        ++i;
    }
}

void ReadFrames(Reader& r, std::vector<ReplayFrame>& frames) {
    const uint64_t count = r.Bounded(kMaxFrames, "frames");
    frames.clear();
    float dt = 0;
    // Turns a difference back into a step. The step before must itself be whole microseconds,
    // which WriteFrames ensures by writing a raw step where it is not.
    auto stepFrom = [&](float before, int64_t delta) {
        const auto us = Micros(before);
        if (!us) r.Fail("a frame time follows one it cannot follow");
        if (us && (delta < -*us || *us + delta > static_cast<int64_t>(kMaxStep * 1e6)))
            r.Fail("a frame time is out of range");
        return r.ok() ? FromMicros(*us + delta) : 0.0f;
    };
    while (r.ok() && frames.size() < count) {
        const uint8_t first = r.U8();
        const uint8_t kind = first & 3;
        if (kind == kFrame) {
            if (first & ~(3 | kFrameNewStep | kFrameRawStep)) r.Fail("a frame has unknown marks");
            if (first & kFrameRawStep) {
                dt = r.F32();
                if (!StepInRange(dt)) r.Fail("a frame time is out of range");
            } else if (first & kFrameNewStep)
                dt = stepFrom(dt, UnZigZag(r.Var()));
            ReplayFrame f{dt, {}};
            f.events.resize(r.Bounded(kMaxEventsPerFrame, "inputs in a frame"));
            for (auto& e : f.events) e = ReadEvent(r);
            frames.push_back(std::move(f));
            continue;
        }
        uint64_t run = first >> 2;
        if (run == kRunInline) run += r.Var();
        // Turns away the unused kind 3, an empty run, and a run longer than the frames still due,
        // before anything is inserted.
        if (kind > kFrame || run == 0 || run > count - frames.size()) {
            r.Fail("its frames run past their count");
            break;
        }
        if (kind == kQuietRun) {
            frames.insert(frames.end(), run, ReplayFrame{dt, {}});
            continue;
        }
        for (uint64_t k = 0; k < run && r.ok(); ++k) {
            dt = stepFrom(dt, UnZigZag(r.Var()));
            frames.push_back({dt, {}});
        }
    }
}

}  // namespace

std::string EncodeReplay(const Replay& replay) {
    Writer w;
    w.out.append(kMagic);
    w.Var(kReplayFormat);
    w.Str(replay.gameVersion);
    w.Str(replay.scene);
    w.Var(replay.seed);
    w.Int(replay.fps);
    w.Int(replay.level);
    w.Int(replay.truck);
    w.Str(replay.startedAt);
    WriteTime(w, replay.time);
    w.F64(replay.fixedAccumulator);
    w.Int(replay.screenWidth);
    w.Int(replay.screenHeight);
    w.F32(replay.screenDpi);
    w.U8(replay.focused ? 1 : 0);

    const InputSnapshot& in = replay.input;
    WriteKeys(w, in.held);
    WriteKeys(w, in.down);
    WriteKeys(w, in.up);
    w.U8(Bits(in.mouseHeld));
    w.U8(Bits(in.mouseDown));
    w.U8(Bits(in.mouseUp));
    w.F32(in.mousePosition.x);
    w.F32(in.mousePosition.y);
    w.F32(in.mouseDelta.x);
    w.F32(in.mouseDelta.y);
    w.F32(in.scroll);
    w.F32(in.analogHorizontal);
    w.F32(in.analogVertical);
    w.U8(in.pointerOverUI ? 1 : 0);

    w.Var(replay.prefs.size());
    for (const auto& [key, value] : replay.prefs) {
        w.Str(key);
        // The tag is the variant's own index, which DecodeReplay takes as 0 for int, 1 for float
        // and 2 for string. Reordering the alternatives of PrefValue would change the file format.
        w.U8(static_cast<uint8_t>(value.index()));
        if (const int* i = std::get_if<int>(&value))
            w.Int(*i);
        else if (const float* f = std::get_if<float>(&value))
            w.F32(*f);
        else
            w.Str(std::get<std::string>(value));
    }

    WriteFrames(w, replay.frames);
    w.Var(replay.tail.size());
    for (const auto& e : replay.tail) WriteEvent(w, e);
    w.Var(replay.services.size());
    for (const auto& [name, state] : replay.services) {
        w.Str(name);
        w.Str(state);
    }
    // This comes after the frames because DecodeReplay checks each index against their number.
    // Events at frames 3, 3 and 10 are written as 3, 0 and 7; the subtraction is unsigned, so the
    // list must be in ascending order.
    w.Var(replay.inFrame.size());
    uint64_t at = 0;
    for (const auto& [frame, e] : replay.inFrame) {
        w.Var(frame - at);  // in order, so a small step from the one before
        at = frame;
        WriteEvent(w, e);
    }

    const ReplayFigures& fig = replay.figures;
    w.Str(fig.outcome);
    w.Int(fig.stars);
    w.Int(fig.coins);
    w.F32(fig.x);
    w.F32(fig.z);
    w.F64(fig.gameSeconds);
    w.Int(fig.frames);

    // The sum covers the magic too, and is worked out before its own four bytes are appended.
    w.Fixed(Crc32(w.out), 4);
    // A member is not moved out by a plain return, so without std::move the whole buffer would be
    // copied.
    return std::move(w.out);
}

void SealReplay(std::string& bytes) {
    if (bytes.size() < 4) return;
    const uint32_t c = Crc32(std::string_view(bytes).substr(0, bytes.size() - 4));
    // Lowest byte first, as Writer::Fixed writes it and DecodeReplay reads it.
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(c >> (8 * i));
}

// Fills `out` only after every check has passed; on failure it is left as it was and `error` says
// why.
bool DecodeReplay(std::string_view bytes, Replay& out, ReplayError& error) {
    // The 5 is the least that can follow the magic: one byte of format and four of checksum.
    if (bytes.size() < kMagic.size() + 5 || bytes.substr(0, kMagic.size()) != kMagic) {
        error = {ReplayError::kNotAReplay, "it is not a Haulroad replay"};
        return false;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(bytes.size() - 4));
    const bool intact = static_cast<uint32_t>(tail.Fixed(4)) == Crc32(body);
    Reader r(body.substr(kMagic.size()));
    const uint64_t format = r.Var();
    // The format is read before the checksum is judged: a newer file may be laid out otherwise.
    if (r.ok() && format != kReplayFormat && intact) {
        // Blaming the format needs a matching checksum, since in a damaged file the odd format
        // number may itself be the damage.
        error = {ReplayError::kOtherFormat,
                 "it was recorded in replay format " + std::to_string(format) +
                     "; this game plays format " + std::to_string(kReplayFormat)};
        return false;
    }
    if (!intact) {
        error = {ReplayError::kDamaged, "it is damaged (its checksum does not match)"};
        return false;
    }
    Replay rp;
    rp.gameVersion = r.Str();
    rp.scene = r.Str();
    rp.seed = static_cast<uint32_t>(r.Var());
    rp.fps = r.Int32();
    rp.level = r.Int32();
    rp.truck = r.Int32();
    rp.startedAt = r.Str();
    rp.time = ReadTime(r);
    rp.fixedAccumulator = r.F64();
    rp.screenWidth = r.Int32();
    rp.screenHeight = r.Int32();
    rp.screenDpi = r.F32();
    rp.focused = r.U8() != 0;

    InputSnapshot& in = rp.input;
    in.held = ReadKeys(r);
    in.down = ReadKeys(r);
    in.up = ReadKeys(r);
    SetBits(in.mouseHeld, r.U8());
    SetBits(in.mouseDown, r.U8());
    SetBits(in.mouseUp, r.U8());
    in.mousePosition.x = r.F32();
    in.mousePosition.y = r.F32();
    in.mouseDelta.x = r.F32();
    in.mouseDelta.y = r.F32();
    in.scroll = r.F32();
    in.analogHorizontal = r.F32();
    in.analogVertical = r.F32();
    in.pointerOverUI = r.U8() != 0;

    rp.prefs.resize(r.Bounded(kMaxPrefs, "preferences"));
    for (auto& [key, value] : rp.prefs) {
        // After a failed read the remaining entries could only be filled with leftovers, and there
        // may be up to a million of them.
        if (!r.ok()) break;
        key = r.Str();
        switch (r.U8()) {
            case 0:
                value = r.Int32();
                break;
            case 1:
                value = r.F32();
                break;
            case 2:
                value = r.Str();
                break;
            default:
                r.Fail("a preference has an unknown type");
        }
    }

    ReadFrames(r, rp.frames);
    rp.tail.resize(r.Bounded(kMaxEventsPerFrame, "inputs after the last frame"));
    for (auto& e : rp.tail) e = ReadEvent(r);
    rp.services.resize(r.Bounded(64, "services"));
    for (auto& [name, state] : rp.services) {
        name = r.Str();
        state = r.Str();
    }
    rp.inFrame.resize(r.Bounded(kMaxFrames, "events inside frames"));
    uint64_t at = 0;
    for (auto& [frame, e] : rp.inFrame) {
        if (!r.ok()) break;
        at += r.Var();
        if (at >= rp.frames.size()) r.Fail("an event falls after the last frame");
        frame = at;
        e = ReadEvent(r);
    }

    ReplayFigures& fig = rp.figures;
    fig.outcome = r.Str();
    fig.stars = r.Int32();
    fig.coins = r.Int32();
    fig.x = r.F32();
    fig.z = r.F32();
    fig.gameSeconds = r.F64();
    fig.frames = r.Int();

    // Bytes left over mean the layout was not the one read here, even if each field looked right.
    if (r.ok() && !r.done()) r.Fail("it has bytes after its end");
    // The range test below is one negated condition made of positive comparisons, so a NaN in any
    // of these clocks fails it.
    const Time& t = rp.time;
    if (r.ok() &&
        !(t.time >= 0 && t.time <= kMaxClock && t.unscaledTime >= 0 &&
          t.unscaledTime <= kMaxClock && t.timeScale >= 0 && t.timeScale <= 100 &&
          rp.fixedAccumulator >= 0 && rp.fixedAccumulator <= kMaxStep && t.frameCount >= 0))
        r.Fail("its clocks are out of range");
    if (!r.ok()) {
        error = {ReplayError::kDamaged, "it is damaged (" + r.why() + ")"};
        return false;
    }
    out = std::move(rp);
    return true;
}

// ---- Paths

namespace {
// The number is how many siblings of the same name come earlier: three called Wheel become Wheel,
// Wheel[1] and Wheel[2]. The result therefore depends on the order of the siblings.
std::string Segment(const GameObject& o, const std::vector<Transform*>& siblings) {
    int same = 0;
    for (Transform* t : siblings) {
        if (&t->gameObject() == &o) break;
        if (t->gameObject().name() == o.name()) ++same;
    }
    return same == 0 ? o.name() : o.name() + "[" + std::to_string(same) + "]";
}

std::vector<Transform*> RootTransforms(const Runtime& rt) {
    std::vector<Transform*> out;
    for (GameObject* o : rt.RootObjects()) out.push_back(&o->transform());
    return out;
}
}  // namespace

// Climbs from the object to its root, then joins the parts in reverse. The roots are numbered
// among themselves, just like children of one parent.
std::string ObjectPath(const GameObject& object) {
    std::vector<std::string> parts;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const Transform* parent = t->parent();
        parts.push_back(Segment(t->gameObject(),
                                parent ? parent->children() : RootTransforms(object.runtime())));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

// Goes down one level for each segment. Gives null for an empty path, a malformed index or a name
// not found on its level.
GameObject* FindByObjectPath(const Runtime& rt, std::string_view path) {
    std::vector<Transform*> level = RootTransforms(rt);
    GameObject* found = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        int index = 0;
        if (seg.ends_with(']')) {
            const size_t open = seg.rfind('[');
            if (open == std::string_view::npos) return nullptr;
            index = 0;
            for (char c : seg.substr(open + 1, seg.size() - open - 2)) {
                // The limit is tested before each digit is added, so index reaches 1,000,009 at
                // most and cannot overflow an int.
                if (c < '0' || c > '9' || index > 100000) return nullptr;
                index = index * 10 + (c - '0');
            }
            seg = seg.substr(0, open);
        }
        found = nullptr;
        for (Transform* t : level) {
            GameObject& o = t->gameObject();
            if (o.destroyed() || o.name() != seg) continue;
            // Counts down over the matches: for Wheel[1] the first Wheel lowers index to 0 and the
            // second is taken.
            if (index-- == 0) {
                found = &o;
                break;
            }
        }
        if (!found) return nullptr;
        level = found->transform().children();
    }
    return found;
}

}  // namespace engine
