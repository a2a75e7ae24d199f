/*
 * Checks how script text becomes commands, first for one line and then for whole scripts.
 * SplitWords must turn a line into words or give a reason for refusing it. ParseScript must fill a
 * Script whose commands carry their source line, spec and arguments, or a ParseError with a line
 * and a reason. Both tables parse each row into fresh objects, so rows do not depend on their
 * order. Commands are parsed here and not run.
 */
#include <gtest/gtest.h>

#include "app/Runner.h"

namespace app {
namespace {

TEST(SplitWords, QuotesCommentsAndBlanks) {
    struct Case {
        const char* line;
        // An empty string here counts as a word: a pair of quotes with nothing inside gives a
        // third, empty word, while a line holding only a comment gives an empty list.
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"  run   1.5\t", {"run", "1.5"}},
        {"click \"Main Menu/Play Button\"", {"click", "Main Menu/Play Button"}},
        {"type Name \"\"", {"type", "Name", ""}},
        {"type Name \"say \\\"hi\\\" \\\\ ok\"", {"type", "Name", "say \"hi\" \\ ok"}},
        {"expect log \"#1 truck\" # a comment", {"expect", "log", "#1 truck"}},
        {"# only a comment", {}},
        {"send Level#3 Go", {"send", "Level#3", "Go"}},  // '#' inside a word is text
        {"pref set string Key ab\"c d\"e", {"pref", "set", "string", "Key", "abc de"}},
        {"run 1\r", {"run", "1"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        std::string reason;
        ASSERT_TRUE(SplitWords(c.line, words, reason)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    std::string reason;
    // The same reason must reach a script's author through ParseScript, which the last row of the
    // rejection table checks.
    EXPECT_FALSE(SplitWords("click \"Play", words, reason));
    EXPECT_EQ(reason, "a double quote is not closed");
}

TEST(ParseScript, AcceptsEveryCommandForm) {
    const char* script = R"(# every form of the language
run 2.5
frames 10
scene MainMenu
pause
resume
pref set int Coins 5
pref set float Volume 0.75
pref set string Name "Big Rig"
pref delete Coins
clock set 2026-12-23T08:30:00+01:00
clock advance -1.5
network off
click Play
toggle Sound off
slide Volume 0.3
select Quality 2
type Name "Ann Lee"
key down Escape
key up F12
key press 7
gui press "Save Game"
call GamePlayController SetLevel 3
call GamePlayController Restart
send GamePlayController JeepGameCompleted
teleport @ParkingHandler
drive-to Zone/Bay
ads rewarded load fail 3
ads banner load ok
ads interstitial reward twice
ads sdk silent
expect log "Level Started"
expect nolog Error
expect pref Coins 5
expect nopref Coins
expect active Play
expect inactive Locked
expect absent Ghost
expect text Title "Haul it"
expect scene GamePlay
expect timescale 0.000001
expect analytics complete TAP_Level_4
expect ad shown appopen
expect ad none
expect banner hidden
expect notification "Come back"
dump prefs
dump tree
screenshot shot.png
quit
)";
    Script s;
    ParseError e;
    ASSERT_TRUE(ParseScript(script, s, e)) << "line " << e.line << ": " << e.reason;
    // The text has 50 lines and the first is a comment, which leaves 49 commands. A form added to
    // the script changes this count and the last line number below.
    ASSERT_EQ(s.commands.size(), 49u);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[0].spec->name, "run");
    EXPECT_EQ(s.commands[5].spec->name, "pref set");
    // Both words of "pref set" belong to the command's name, so the arguments start at the type.
    EXPECT_EQ(s.commands[5].args, (std::vector<std::string>{"int", "Coins", "5"}));
    EXPECT_EQ(s.commands.back().spec->name, "quit");
    EXPECT_EQ(s.commands.back().line, 50);
}

TEST(ParseScript, RejectsMalformedLinesWithTheirLineAndReason) {
    struct Case {
        const char* script;
        int line;
        const char* reason;
    };
    // Argument counts leave out the command's own name, so "call A" has 1. The reasons are
    // compared in full, so rewording a message means changing its row.
    const Case cases[] = {
        {"run 1\n\n# note\nfly 3\n", 4, "unknown command 'fly'"},
        {"expect\n", 1, "'expect' needs a kind"},
        {"expect colour Red\n", 1, "unknown command 'expect colour'"},
        {"run\n", 1, "'run' takes 1 argument, got 0"},
        {"call A\n", 1, "'call' takes 2 to 3 arguments, got 1"},
        {"pause now\n", 1, "'pause' takes 0 arguments, got 1"},
        {"run -1\n", 1, "'-1' is not a number of seconds"},
        {"run soon\n", 1, "'soon' is not a number of seconds"},
        {"frames 2.5\n", 1, "'2.5' is not a number of frames"},
        {"pref set int Coins many\n", 1, "'many' is not an int"},
        {"pref set float Volume loud\n", 1, "'loud' is not a float"},
        {"pref set bool Sound 1\n", 1, "'bool' is not a preference type (int, float or string)"},
        {"clock set yesterday\n", 1, "'yesterday' is not an ISO 8601 date"},
        {"network maybe\n", 1, "'maybe' is neither on nor off"},
        {"toggle Sound 1\n", 1, "'1' is neither on nor off"},
        {"select Quality -1\n", 1, "'-1' is not an option index"},
        {"key press ctrl\n", 1, "'ctrl' is not a key name"},
        {"key press f13\n", 1, "'f13' is not a key name"},
        {"expect timescale fast\n", 1, "'fast' is not a time scale"},
        {"expect analytics won TAP_Level_1\n", 1,
         "'won' is not an analytics status (start, complete or fail)"},
        {"ads video load ok\n", 1,
         "'video' is not an ad format (interstitial, rewarded, banner, appopen)"},
        {"ads banner load fail\n", 1,
         "expected 'ads FORMAT load ok [after N]' or 'ads FORMAT load fail CODE [after N]'"},
        {"expect ad shown video\n", 1, "expected 'expect ad shown FORMAT' or 'expect ad none'"},
        {"ads banner stray\n", 1, "expected 'ads rewarded stray'"},
        {"ads rewarded\n", 1, "expected 'ads rewarded load|show|reward ...'"},
        {"ads report max many\n", 1, "expected 'ads report' or 'ads report max N'"},
        {"ads close now\n", 1, "expected 'ads close'"},
        {"focus away\n", 1, "expected 'focus lost|gained'"},
        {"click \"Play\n", 1, "a double quote is not closed"},
    };
    for (const auto& c : cases) {
        Script s;
        ParseError e;
        // The checks in this loop are EXPECTs, so one wrong row does not hide the rows after it.
        EXPECT_FALSE(ParseScript(c.script, s, e)) << c.script;
        EXPECT_EQ(e.line, c.line) << c.script;
        EXPECT_EQ(e.reason, c.reason) << c.script;
    }
}

}  // namespace
}  // namespace app
