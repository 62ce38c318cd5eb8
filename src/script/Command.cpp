/*
 * Parses a script's lines into a tree of Command nodes and runs that tree against the script's
 * variables. Parse sets up a ParseRun holding the lines and the stop state. ParseStatement then
 * picks a block, a conditional, an action or, when asked through context, a branch, and these
 * recurse through ParseChild. position is a 1-based line index passed by reference, and each
 * statement leaves it on its own last line. The context string is shared by the whole descent: a
 * conditional appends a branch marker before each child, and the branch removes it. Execute walks
 * the finished tree and hands action lines to the target's Interpret.
 */
#include "script/Command.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataReport.h"
#include "script/ScriptCondition.h"

namespace oppelby {
namespace {

// Far beyond any real script, and well within the stack, also when the tree
// is run and destroyed.
constexpr int kMaxNesting = 100;

// Empty when the line holds no words, so it then matches no keyword.
std::string FirstWord(std::string_view line) {
    std::vector<std::string> words = SplitWords(line);
    return words.empty() ? std::string() : words.front();
}

// Case-insensitive, so "END" and "End" count as "end".
bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> keywords) {
    return std::any_of(keywords.begin(), keywords.end(), [word](std::string_view keyword) {
        return EqualsIgnoreCase(word, keyword);
    });
}

// A substring test, not a word test: "endif" holds "end", "elseif" holds "else", and any word
// holding these letters counts too. That is why the callers check "elseif" before "else".
bool Holds(std::string_view text, std::string_view word) {
    return ContainsIgnoreCase(text, word);
}

}  // namespace

// One parse of a script: its lines, and whether the parse had to stop early
// (the lines ran out inside a statement, or the nesting grew too deep).
struct Command::ParseRun {
    // A reference to the caller's lines, so a run must not outlive the script vector it was made
    // for.
    const std::vector<ScriptLine>& lines;
    bool stopped = false;
    bool reported = false;  // what stopped the parse has been told

    // Positions run from 1 to Last(); an empty script has no valid position.
    int Last() const { return static_cast<int>(lines.size()); }
    // Expects 1 <= position <= Last(); position 1 is lines[0].
    const ScriptLine& At(int position) const {
        return lines[static_cast<std::size_t>(position - 1)];
    }
    const std::string& Text(int position) const { return At(position).text; }
    void Report(int position, std::string_view message) const {
        const ScriptLine& line = At(position);
        ReportDataProblem(line.file, line.line, message);
    }
    // The innermost unclosed block or conditional reports; those around it just stop.
    void Stop(int start, std::string_view message) {
        // Only the first message of a run is reported, so the statement that stopped first (the
        // innermost one) names the problem.
        if (!reported) {
            Report(start, message);
            reported = true;
        }
        stopped = true;
    }
};

// After the single top-level statement, a stopped run is told once more. Because of the reported
// flag this adds a message only if nothing was reported yet. position is moved to the last line so
// the caller treats the rest as consumed.
void Command::Parse(const std::vector<ScriptLine>& script, int& position, std::string& context) {
    ParseRun run{script};
    ParseStatement(run, position, context, 0);
    if (run.stopped) {
        run.Stop(run.Last(), "the script ends inside a branch");
        position = run.Last();
    }
}

// Returns false, and builds no node, when the run has stopped or position is outside 1..Last().
bool Command::ParseStatement(ParseRun& run, int& position, std::string& context, int depth) {
    if (run.stopped || position < 1 || position > run.Last()) {
        return false;
    }
    // depth grows by one per nested child, so 101 levels of begin or if stop the parse instead of
    // recursing further.
    if (depth > kMaxNesting) {
        run.Stop(position, "statements are nested more than " + std::to_string(kMaxNesting) +
                               " deep; the rest of the script is not read");
        return false;
    }
    // Recorded before dispatching, so every node, branches included, knows the line it began on.
    m_strFile = run.At(position).file;
    m_nLine = run.At(position).line;
    // The test is made before the first word is looked at. The if, elseif or else line that a
    // conditional hands over therefore becomes a branch, not a new conditional.
    if (Holds(context, "bool")) {
        ParseBranch(run, position, context, depth);
        return true;
    }
    const std::string first = FirstWord(run.Text(position));
    if (EqualsIgnoreCase(first, "begin")) {
        ParseBlock(run, position, context, depth);
    } else if (first != "if") {
        ParseAction(run, position);
    } else {
        ParseConditional(run, position, context, depth);
    }
    return true;
}

bool Command::ParseChild(ParseRun& run, int& position, std::string& context, int depth) {
    // The child is appended only when it parsed, so a failed parse leaves no empty node in the
    // tree.
    auto child = std::make_shared<Command>();
    if (!child->ParseStatement(run, position, context, depth)) {
        return false;
    }
    m_ptrChildCommands.push_back(std::move(child));
    return true;
}

// The kind comes from the marker the conditional appended. Removing it stops the branch's own
// children from being taken for branches.
void Command::ParseBranch(ParseRun& run, int& position, std::string& context, int depth) {
    if (Holds(context, "boolif1")) {
        m_strKind = "boolif1";
    } else if (Holds(context, "boolelseif1")) {
        m_strKind = "boolelseif1";
    } else {
        m_strKind = "boolelse1";
    }
    context = SF_remove(context, m_strKind);
    const std::string& line = run.Text(position);
    // "elseif" is tested before "else" because it holds it. For example, "elseif action = open*"
    // leaves " action = open*", whose three words are the variable, "=" and the pattern.
    if (Holds(line, "elseif")) {
        m_strLine = SF_remove(line, "elseif");
    } else if (Holds(line, "else")) {
        m_strLine = SF_remove(line, "else");
    } else {
        m_strLine = SF_remove(line, "if");
    }
    // Only reported; the branch is still built, and ExecuteBranch returns "false" for it.
    if (m_strKind != "boolelse1" && SplitWords(m_strLine).size() < 3) {
        run.Report(position,
                   "the condition needs a variable, \"=\" and a pattern; it never matches");
    }
    // Each turn steps past the last line of the previous statement. The branch ends, with position
    // left on the line that ends it, so the conditional reads that line next.
    for (;;) {
        ++position;
        // Running out of lines stops the run without a report here; ParseConditional reports it
        // against its own if line.
        if (position > run.Last()) {
            // The conditional around this branch reports what is missing.
            position = run.Last();
            run.stopped = true;
            return;
        }
        const std::string& next = run.Text(position);
        if (Holds(next, "endif") || Holds(next, "elseif") || Holds(next, "else")) {
            // Because Holds is a substring test, an action such as "mtp cs_elsewhere" also ends
            // the branch, so the author is told.
            if (!IsOneOf(FirstWord(next), {"endif", "elseif", "else"})) {
                run.Report(position,
                           "this line holds \"else\", \"elseif\" or \"endif\", so it ends the "
                           "branch above it instead of running");
            }
            return;
        }
        // The child leaves position on its last line, and the ++position at the top of the loop
        // moves past it.
        ParseChild(run, position, context, depth + 1);
        if (run.stopped) {
            return;
        }
    }
}

// The block's children start on the line after begin. The block ends at the first following line
// that holds "end" anywhere. That line belongs to the block and is not parsed as a statement.
void Command::ParseBlock(ParseRun& run, int& position, std::string& context, int depth) {
    m_strKind = "begin";
    context += "begin";
    const int start = position;
    ++position;
    const std::string* current = &run.Text(start);
    // Here the loop below never runs, so the block gets no children.
    if (Holds(*current, "end")) {
        run.Report(start, "the \"begin\" line holds \"end\", so it closes its own block");
        position = std::min(position, run.Last());
    }
    const std::string unclosed = "the script ends before the block begun here is closed by \"end\"";
    // current still points at the begin line on the first pass. The line right after begin is
    // therefore always parsed as a statement, even when it is "end".
    while (!Holds(*current, "end")) {
        if (position > run.Last()) {
            position = run.Last();
            run.Stop(start, unclosed);
            break;
        }
        // A nested conditional leaves position on its endif line, so the ++position below moves
        // past it, not onto it.
        ParseChild(run, position, context, depth + 1);
        if (run.stopped) {
            break;
        }
        ++position;
        if (position > run.Last()) {
            position = run.Last();
            run.Stop(start, unclosed);
            break;
        }
        current = &run.Text(position);
        // For example "mtp backend" holds "end", so it closes the block instead of running.
        if (Holds(*current, "end") && !EqualsIgnoreCase(FirstWord(*current), "end")) {
            run.Report(position, "this line holds \"end\", so it closes the block begun at line " +
                                     std::to_string(run.At(start).line) + " instead of running");
        }
    }
    context = SF_remove(context, "begin");
}

// position stays on the if line, so the first branch is parsed from the if line itself. Each turn
// parses one branch, and the branch returns with position on the next elseif, else or endif line.
// The loop ends on a line holding "end", which "endif" does.
void Command::ParseConditional(ParseRun& run, int& position, std::string& context, int depth) {
    m_strKind = "if";
    context += "if";
    const int start = position;
    const std::string* current = &run.Text(start);
    if (Holds(*current, "end")) {
        run.Report(start, "the \"if\" line holds \"end\", so it closes its own conditional");
    }
    while (!Holds(*current, "end")) {
        std::string marker = "boolif1";
        // "elseif" is tested first because it holds "else"; any other line opens the branch as an
        // if branch.
        if (Holds(*current, "elseif")) {
            marker = "boolelseif1";
        } else if (Holds(*current, "else")) {
            marker = "boolelse1";
        }
        context += marker;
        const bool parsed = ParseChild(run, position, context, depth + 1);
        // A branch that parsed removed its own marker; one that did not must have it removed here,
        // or it would make the next statement a branch.
        if (!parsed) {
            context = SF_remove(context, marker);
        }
        // The reported flag keeps this message only when no inner statement has reported yet.
        if (run.stopped) {
            run.Stop(start,
                     "the script ends before the conditional begun here is closed by \"endif\"");
            break;
        }
        current = &run.Text(position);
        // This catches a line such as "mtp cs_endroom" that ends the conditional because it holds
        // "end".
        if (Holds(*current, "end") && !EqualsIgnoreCase(FirstWord(*current), "endif")) {
            run.Report(position,
                       "this line holds \"end\", so it closes the conditional begun at line " +
                           std::to_string(run.At(start).line) + " instead of running");
        }
    }
    context = SF_remove(context, "if");
}

// An action line is stored whole and only checked: each problem is reported and the line is kept,
// and the run never stops here. A line with no words is kept without any report.
void Command::ParseAction(ParseRun& run, int position) {
    m_strKind = "action";
    m_strLine = run.Text(position);
    const std::vector<std::string> words = SplitWords(m_strLine);
    if (words.empty()) {
        return;
    }
    const std::string& verb = words.front();
    // verb can only differ from "if" in case here, since ParseStatement sends a lowercase "if" to
    // ParseConditional.
    if (EqualsIgnoreCase(verb, "if")) {
        run.Report(position, "a conditional is written \"if\" in small letters; \"" + verb +
                                 "\" makes this line an action line, which does nothing");
    } else if (IsOneOf(verb, {"else", "elseif", "endif"})) {
        run.Report(position, "\"" + verb +
                                 "\" stands outside a conditional; the line is read as an action "
                                 "line, which does nothing");
    } else if (EqualsIgnoreCase(verb, "end")) {
        // This tells apart an "end" that was meant to close a block just opened, because
        // ParseBlock always parses the line after begin as a statement.
        const bool afterBegin =
            position > 1 && EqualsIgnoreCase(FirstWord(run.Text(position - 1)), "begin");
        run.Report(position, afterBegin
                                 ? "a block cannot be empty: the line after \"begin\" is always a "
                                   "statement, so this \"end\" does not close the block"
                                 : "\"end\" closes no block here; the line is read as an action "
                                   "line, which does nothing");
    } else if (words.size() < 2 && IsOneOf(verb, {"mtp", "change", "runstate", "runsound"})) {
        run.Report(position, "\"" + verb + "\" needs an argument; the line does nothing");
    } else if (!IsOneOf(verb, {"mtp", "change", "runstate", "runsound"}) &&
               !ContainsIgnoreCase(verb, "showtype")) {
        // For "then mtp cs_hall2" this finds "mtp" and reports that "then" stands before it.
        const auto later =
            std::find_if(words.begin() + 1, words.end(), [](const std::string& word) {
                return IsOneOf(word, {"mtp", "change", "runstate", "runsound"});
            });
        if (later != words.end()) {
            run.Report(position, "\"" + verb + "\" stands before \"" + *later +
                                     "\"; an action line begins with its verb, so this line "
                                     "does nothing");
        } else {
            run.Report(position, "\"" + verb +
                                     "\" is no action (mtp, change, runstate, runsound or "
                                     "showtype); the line does nothing");
        }
    }
}

// Dispatches on m_strKind; an unknown kind does nothing and returns empty.
std::string Command::Execute(const ScriptVariables& variables, ScriptTarget& obj) const {
    if (m_strKind == "begin") {
        ExecuteChildren(variables, obj);
        return {};
    }
    if (m_strKind == "action") {
        // The flags passed to Interpret are locals, and whatever it sets in them is not looked at.
        bool verifyMode = false;
        bool isValid = true;
        obj.Interpret(m_strLine, verifyMode, isValid);
        return {};
    }
    if (m_strKind == "if") {
        // Branches are tried in order until one returns "true". With the branches "if action =
        // open" and "else" and the action "close", the first returns "false" and the else runs.
        for (const auto& branch : m_ptrChildCommands) {
            if (branch->Execute(variables, obj) == "true") {
                break;
            }
        }
        // Returns "true" whether or not a branch ran, so a conditional nested in a branch reads as
        // "true" to no one: ExecuteChildren drops results.
        return "true";
    }
    if (m_strKind == "boolelse1") {
        ExecuteChildren(variables, obj);
        return "true";
    }
    if (m_strKind == "boolif1" || m_strKind == "boolelseif1") {
        return ExecuteBranch(variables, obj);
    }
    return {};
}

// tokens[0] is the variable's name and tokens[2] the pattern; tokens[1], written "=", and any word
// after the third are not read. For "action = open*" with the action "opendoor", the pattern
// matches and the children run.
std::string Command::ExecuteBranch(const ScriptVariables& variables, ScriptTarget& obj) const {
    const std::vector<std::string> tokens = SplitWords(m_strLine);
    if (tokens.size() < 3) {
        return "false";
    }
    // An unknown variable counts as a failed condition, not as an error.
    const variable* value = variables.Find(tokens[0]);
    if (value == nullptr || !MatchesPattern(value->m_pValue, tokens[2])) {
        return "false";
    }
    ExecuteChildren(variables, obj);
    return "true";
}

// Each child runs in order, and its result is dropped.
void Command::ExecuteChildren(const ScriptVariables& variables, ScriptTarget& obj) const {
    for (const auto& child : m_ptrChildCommands) {
        child->Execute(variables, obj);
    }
}

}  // namespace oppelby
