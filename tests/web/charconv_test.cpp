// The browser build's float to_chars/from_chars against the standard's contract, run under node
// by scripts/web-test: a fault here would change every float the store and the save file write.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

// Check adds to this count and main turns it into the exit status, so a failed case does not stop
// the later ones.
int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAIL %s\n", what.c_str());
        ++failures;
    }
}

template <class T>
std::string Shortest(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so the string is cut at the end pointer. An error
    // yields a text that matches no expected value, and the case fails.
    return ec == std::errc{} ? std::string(buf, end) : "<error>";
}

}  // namespace

int main() {
    // Shortest text, and it reads back as the same value.
    struct {
        float v;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"},    {1.0f, "1"}, {-2.5f, "-2.5"},         {3.4028235e38f, "3.4028235e+38"},
        {1e-7f, "1e-07"}, {0.0f, "0"}, {123456.7f, "123456.7"},
    };
    for (auto& c : floats)
        Check(Shortest(c.v) == c.text, "float " + Shortest(c.v) + " != " + c.text);
    struct {
        double v;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e300, "1e+300"},
        {-0.0, "-0"},
    };
    // Comparing text rather than values catches a lost sign, since -0.0 == 0.0 is true.
    for (auto& c : doubles)
        Check(Shortest(c.v) == c.text, "double " + Shortest(c.v) + " != " + c.text);
    // 16777217 is 2^24 + 1, which a float cannot hold, so that case really prints and reads back
    // 16777216. 1e-38f is subnormal.
    for (float v : {0.1f, 1.0f / 3.0f, 2.7182817f, 1e-38f, 16777217.0f, 0.30000001f}) {
        const std::string t = Shortest(v);
        // The error code is not looked at: a refused read leaves 0 here, which equals none of the
        // values above.
        float back = 0;
        std::from_chars(t.data(), t.data() + t.size(), back);
        Check(back == v, "float round trip of " + t);
    }

    // Fixed forms with a precision.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, 12.345f, std::chars_format::fixed, 1);
    Check(ec == std::errc{} && std::string(buf, end) == "12.3", "fixed 12.3");
    // Two decimals of 12.345 need five characters and only two are offered.
    auto small = std::to_chars(buf, buf + 2, 12.345, std::chars_format::fixed, 2);
    Check(small.ec == std::errc::value_too_large, "a short buffer is too small");

    // Reading: what the standard refuses stays refused, and the value is left alone.
    struct {
        const char* text;
        bool ok;
        double value;
        size_t used;
    } reads[] = {
        {"1.5", true, 1.5, 3}, {"-2", true, -2, 2},  {"3.25xyz", true, 3.25, 4},
        {"+1", false, 0, 0},   {" 1", false, 0, 0},  {"0x10", true, 0, 1},
        {"", false, 0, 0},     {"abc", false, 0, 0}, {"1e400", false, 0, 5},
    };
    for (auto& r : reads) {
        // 42 is no row's expected value, so it shows whether a refused read wrote anything.
        double v = 42;
        auto res = std::from_chars(r.text, r.text + std::strlen(r.text), v);
        const bool ok = res.ec == std::errc{};
        Check(ok == r.ok,
              std::string("from_chars accepts \"") + r.text + "\": " + (ok ? "yes" : "no"));
        // The end pointer matters as much as the value: "0x10" reads as 0 and stops at the x, one
        // character used, because the default format knows no hex prefix.
        if (r.ok)
            Check(v == r.value && res.ptr == r.text + r.used, std::string("value of ") + r.text);
        if (!r.ok) Check(v == 42, std::string("untouched by ") + r.text);
    }
    float f = 0;
    const char inf[] = "inf";
    Check(std::from_chars(inf, inf + 3, f).ec == std::errc{} && std::isinf(f), "inf reads");

    std::printf("charconv: %s (%d failed)\n", failures ? "FAILED" : "ok", failures);
    // A plain 1, because a POSIX exit status keeps only eight bits and a count of 256 would look
    // like success.
    return failures ? 1 : 0;
}
