// Reading a pane script: lines into words, words into typed actions, every value checked.
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "app/pane_script/pane_script.h"
#include "framework/win_constants.h"
#include "workbench/host_ui/point_pick.h"

namespace app::script {
namespace {

using Words = std::vector<std::string>;

// Thrown by the readers of one line; the line number is added by ReadScript.
struct LineError {
  std::string message;
};

Words SplitWords(std::string_view line) {
  Words words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // A backslash at the end of the line, or before any other character, is an error rather
          // than being kept, so sequences like \n are never read as escapes.
          if (i == line.size() || (line[i] != '"' && line[i] != '\\')) {
            throw LineError{"a backslash in quotes stands only before \" or \\"};
          }
          word += line[i++];
        } else {
          word += c;
        }
      }
      if (!closed) throw LineError{"a quoted word is not closed"};
      // Refuses input like "a"b, where a quoted word would run straight into another word.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t') throw LineError{"a blank must follow a quoted word"};
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        // A quote opens a word only at its start, so ab"c is refused rather than split.
        if (line[i] == '"') throw LineError{"a quote in the middle of a word"};
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

// Both bounds are inclusive, and the error message is the usage text with "usage: " put in front.
void ExpectCount(const Words& args, std::size_t least, std::size_t most, const char* usage) {
  if (args.size() < least || args.size() > most) throw LineError{std::string("usage: ") + usage};
}

int Integer(const std::string& word, int least, int most, const char* what) {
  int value = 0;
  // from_chars takes a leading minus but no plus sign or blanks. The end check refuses trailing
  // text such as "12px", and a value outside int comes back as an error. For example,
  // Integer("70000", 1, 65535, ...) parses but then fails the range test.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < least || value > most) {
    throw LineError{std::string(what) + " must be a whole number from " + std::to_string(least) + " to " +
                    std::to_string(most) + ", not \"" + word + "\""};
  }
  return value;
}

float Number(const std::string& word, const char* what) {
  float value = 0.0F;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars also parses "inf" and "nan" for floats; the isfinite test turns those into errors.
  // Exponent forms such as 1e3 are accepted.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw LineError{std::string(what) + " must be a number, not \"" + word + "\""};
  }
  return value;
}

host::Point3f Point(const std::string& word) {
  // A word is a point only if ParseTypedPoint accepts it, so a coordinate that is not a number is
  // reported as not being a point.
  const std::optional<host::Point3f> point = wb::ui::ParseTypedPoint(word);
  if (!point) throw LineError{"\"" + word + "\" is no point: write x,y or x,y,z"};
  return *point;
}

int TabOf(const std::string& word) {
  // The lookup is exact, so "Cameras" with a capital letter is refused. The values are zero-based
  // tab indices, separate from the 1-to-3 numbering that the usage text of run 7 gives.
  static const std::map<std::string, int> kTabs = {{"cameras", 0}, {"sections", 1}, {"plans", 2}};
  const auto found = kTabs.find(word);
  if (found == kTabs.end()) throw LineError{"no tab \"" + word + "\": cameras, sections or plans"};
  return found->second;
}

// A word is read in three ways, in this order. A named pane button gives its id with the pane flag
// set. A word of digits only gives an id from 1 to 65535. Anything else is kept as text with id 0,
// which the runner looks up by caption. For example, "add" is a pane button, "1" is id 1, "0"
// fails the range, and "-5" or "OK" are texts.
Control ControlOf(const std::string& word) {
  static const std::map<std::string, int> kPaneButtons = {{"add", 5007},      {"remove", 5008},   {"update", 5009},
                                                          {"execute", 5010},  {"add-view", 5018}, {"build-2d", 5021},
                                                          {"refresh", 5019}};
  if (const auto found = kPaneButtons.find(word); found != kPaneButtons.end()) return {found->second, {}, true};
  if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
    return {Integer(word, 1, 65535, "a control id"), {}, false};
  }
  // An empty word is only caught here, because the digits test needs at least one character.
  if (word.empty()) throw LineError{"an empty control name"};
  return {0, word, false};
}

std::string Path(const std::string& word) {
  if (word.empty()) throw LineError{"an empty item path"};
  return word;
}

ActionKind ReadTab(const Words& args) {
  ExpectCount(args, 1, 1, "tab cameras|sections|plans");
  return SelectTab{TabOf(args[0])};
}

ActionKind ReadClick(const Words& args) {
  ExpectCount(args, 1, 1, "click BUTTON (add, remove, update, execute, add-view, build-2d, refresh, an id or a text)");
  return Click{ControlOf(args[0])};
}

ActionKind ReadHover(const Words& args) {
  ExpectCount(args, 1, 2, "hover BUTTON | hover tab cameras|sections|plans");
  // With two words the first must be the keyword tab; the Hover then carries only a tab index.
  // With one word it carries a control and no tab, which the runner reads as hovering that
  // control.
  if (args.size() == 2) {
    if (args[0] != "tab") throw LineError{"usage: hover BUTTON | hover tab cameras|sections|plans"};
    Hover hover;
    hover.tab = TabOf(args[1]);
    return hover;
  }
  return Hover{ControlOf(args[0]), std::nullopt};
}

ActionKind ReadSelect(const Words& args) {
  ExpectCount(args, 1, 1, "select PATH");
  return SelectItem{Path(args[0])};
}

ActionKind ReadTick(const Words& args) {
  ExpectCount(args, 1, 1, "tick PATH");
  return SetCheck{Path(args[0]), true};
}

ActionKind ReadUntick(const Words& args) {
  ExpectCount(args, 1, 1, "untick PATH");
  return SetCheck{Path(args[0]), false};
}

ActionKind ReadRename(const Words& args) {
  ExpectCount(args, 2, 3, "rename PATH NEW-NAME [cancel]");
  if (args.size() == 3 && args[2] != "cancel") throw LineError{"usage: rename PATH NEW-NAME [cancel]"};
  // The third field is true unless "cancel" was given, so "rename a b" confirms the new name and
  // "rename a b cancel" does not.
  return Rename{Path(args[0]), args[1], args.size() == 2};
}

ActionKind ReadPick(const Words& args) {
  // This is checked before the count, because a lone "cancel" would otherwise fail the two-point
  // usage; it gives an empty point list, which the runner turns into Escape.
  if (args.size() == 1 && args[0] == "cancel") return PickPoints{};
  ExpectCount(args, 2, 2, "pick X,Y[,Z] X,Y[,Z] | pick cancel");
  return PickPoints{{Point(args[0]), Point(args[1])}};
}

ActionKind ReadAnswer(const Words& args) {
  // The names map to the standard dialog result ids, which the runner then finds as button ids in
  // the open window.
  static const std::map<std::string, int> kButtons = {{"ok", IDOK},      {"cancel", IDCANCEL}, {"yes", IDYES},
                                                      {"no", IDNO},      {"abort", IDABORT},   {"retry", IDRETRY},
                                                      {"ignore", IDIGNORE}};
  ExpectCount(args, 1, 1, "answer ok|cancel|yes|no|abort|retry|ignore");
  const auto found = kButtons.find(args[0]);
  if (found == kButtons.end()) throw LineError{"no answer \"" + args[0] + "\": ok, cancel, yes, no, abort, retry or ignore"};
  return Answer{found->second};
}

ActionKind ReadRun(const Words& args) {
  if (args.empty()) throw LineError{"usage: run N [TAB-NUMBER | X,Y[,Z] X,Y[,Z]]"};
  RunSubCommand run;
  run.code = Integer(args[0], -1000000, 1000000, "a sub-command");
  // How many more words are needed depends on the code. Codes 2 and 4 take two points, 7 takes one
  // number, and every other code takes nothing. For example, "run 7 2" reads number 2.0, and "run
  // 3 x" fails the one-word usage.
  if (run.code == 2 || run.code == 4) {
    ExpectCount(args, 3, 3, "run 2|4 X,Y[,Z] X,Y[,Z]");
    run.points = {Point(args[1]), Point(args[2])};
  } else if (run.code == 7) {
    ExpectCount(args, 2, 2, "run 7 TAB-NUMBER (1 cameras, 2 sections, 3 plans)");
    run.number = Number(args[1], "the tab number");
  } else {
    ExpectCount(args, 1, 1, "run N (2, 4 and 7 take more)");
  }
  return run;
}

ActionKind ReadWait(const Words& args) {
  ExpectCount(args, 1, 1, "wait MILLISECONDS");
  // The limit is one hour in milliseconds.
  return Wait{Integer(args[0], 0, 3600000, "the time")};
}

ActionKind ReadResize(const Words& args) {
  ExpectCount(args, 2, 2, "resize WIDTH HEIGHT");
  return ResizePane{Integer(args[0], 0, 10000, "the width"), Integer(args[1], 0, 10000, "the height")};
}

ActionKind ReadView(const Words& args) {
  constexpr const char* kUsage = "view eye X,Y,Z target X,Y,Z [perspective|parallel]";
  ExpectCount(args, 4, 5, kUsage);
  // The keywords are checked by position, so "view target ... eye ..." is refused.
  if (args[0] != "eye" || args[2] != "target") throw LineError{std::string("usage: ") + kUsage};
  // Parallel projection is the default when the fifth word is left out.
  SetView view{Point(args[1]), Point(args[3]), false};
  if (args.size() == 5) {
    if (args[4] != "perspective" && args[4] != "parallel") throw LineError{std::string("usage: ") + kUsage};
    view.perspective = args[4] == "perspective";
  }
  return view;
}

ActionKind ReadSave(const Words& args) {
  ExpectCount(args, 0, 1, "save [FILE]");
  if (!args.empty() && args[0].empty()) throw LineError{"an empty file name"};
  // With no argument the file is an empty string, which the runner reads as "use the drawing's own
  // path".
  return Save{args.empty() ? std::string() : args[0]};
}

ActionKind ReadPrint(const Words& args) {
  ExpectCount(args, 0, 0, "print");
  return Print{};
}

ActionKind ReadRead(const Words& args) {
  ExpectCount(args, 0, 0, "read");
  return Read{};
}

ActionKind ReadDoubleClick(const Words& args) {
  ExpectCount(args, 1, 1, "double-click PATH");
  return DoubleClickItem{Path(args[0])};
}

ActionKind ReadCheck(const Words& args) {
  ExpectCount(args, 1, 1, "check CONTROL");
  return SetCheckBox{ControlOf(args[0]), true};
}

ActionKind ReadUncheck(const Words& args) {
  ExpectCount(args, 1, 1, "uncheck CONTROL");
  return SetCheckBox{ControlOf(args[0]), false};
}

ActionKind ReadChoose(const Words& args) {
  ExpectCount(args, 2, 2, "choose CONTROL ITEM");
  return ChooseItem{ControlOf(args[0]), args[1]};
}

ActionKind ReadType(const Words& args) {
  ExpectCount(args, 2, 2, "type CONTROL TEXT");
  return TypeText{ControlOf(args[0]), args[1]};
}

ActionKind ReadMenu(const Words& args) {
  ExpectCount(args, 1, 1, "menu ITEM | menu dismiss");
  if (args[0].empty()) throw LineError{"an empty menu item"};
  // Because an empty word was refused above, an empty item string only ever means "dismiss".
  return ChooseMenuItem{args[0] == "dismiss" ? std::string() : args[0]};
}

ActionKind ReadClickCell(const Words& args) {
  ExpectCount(args, 3, 3, "click-cell LIST ROW COLUMN");
  // The row is kept as text, so it is matched by the runner rather than by index here; only the
  // column is a number.
  return ClickCell{ControlOf(args[0]), args[1], Integer(args[2], 0, 255, "the column")};
}

ActionKind ReadColour(const Words& args) {
  ExpectCount(args, 1, 1, "colour N | colour cancel");
  // "cancel" gives a default-built PickColour instead of a number from 0 to 255.
  if (args[0] == "cancel") return PickColour{};
  return PickColour{Integer(args[0], 0, 255, "the colour")};
}

ActionKind ReadLibrary(const Words& args) {
  // As with pick, the lone "cancel" is tested before the count, because it has one word where a
  // symbol needs two.
  if (args.size() == 1 && args[0] == "cancel") return PickSymbol{};
  ExpectCount(args, 2, 2, "library FOLDER SYMBOL | library cancel");
  if (args[0].empty() || args[1].empty()) throw LineError{"an empty folder or symbol"};
  return PickSymbol{args[0], args[1]};
}

using Reader = ActionKind (*)(const Words&);

const std::map<std::string, Reader>& Verbs() {
  // Built once, on the first call. std::map keeps the verbs sorted, so VerbList names them
  // alphabetically after "meanwhile", which is handled in ReadAction rather than in this table.
  static const std::map<std::string, Reader> kVerbs = {
      {"tab", ReadTab},       {"click", ReadClick},   {"hover", ReadHover},     {"select", ReadSelect},
      {"tick", ReadTick},     {"untick", ReadUntick}, {"rename", ReadRename},   {"pick", ReadPick},
      {"answer", ReadAnswer}, {"run", ReadRun},       {"wait", ReadWait},       {"resize", ReadResize},
      {"view", ReadView},     {"save", ReadSave},     {"print", ReadPrint},
      {"double-click", ReadDoubleClick}, {"check", ReadCheck},   {"uncheck", ReadUncheck},
      {"choose", ReadChoose},            {"type", ReadType},     {"menu", ReadMenu},
      {"click-cell", ReadClickCell},     {"colour", ReadColour}, {"library", ReadLibrary},
      {"read", ReadRead},
  };
  return kVerbs;
}

constexpr const char* kMeanwhile = "meanwhile";

std::string VerbList() {
  std::string list = kMeanwhile;
  for (const auto& [verb, reader] : Verbs()) list += ", " + verb;
  return list;
}

// "meanwhile" wraps the action the rest of the line says.
Action ReadAction(int number, const Words& words) {
  // words is never empty here: ReadScript only calls this for a line whose first non-blank
  // character is not '#', and such a line yields at least one word.
  if (words.front() == kMeanwhile) {
    if (words.size() < 2) throw LineError{"usage: meanwhile ACTION..."};
    if (words[1] == kMeanwhile) throw LineError{"one meanwhile a line"};
    const Words inner(words.begin() + 1, words.end());
    return {number, words.front(), Meanwhile{std::make_shared<const Action>(ReadAction(number, inner))}};
  }
  const auto verb = Verbs().find(words.front());
  if (verb == Verbs().end()) throw LineError{"no action \"" + words.front() + "\" (actions: " + VerbList() + ")"};
  const Words args(words.begin() + 1, words.end());
  // The verb word is kept on the Action; the runner uses it in picture file names.
  return {number, words.front(), verb->second(args)};
}

void CheckCharacters(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab is the only control byte let through. Bytes from 0x80 up pass, so UTF-8 text in names
    // and paths is kept.
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) throw LineError{"a control character in the line"};
  }
}

}  // namespace

Script ReadScript(std::string_view text) {
  if (text.size() > kMaxScriptBytes) {
    throw ScriptError(1, "the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes");
  }
  Script script;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // Every physical line is counted, including blank and comment lines, so errors name the line
    // as it stands in the file. A final newline adds no extra line: for "a\nb\n", start reaches
    // the text size after "b" and the loop ends.
    ++number;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // One trailing carriage return is dropped, so files with CRLF line ends read the same as LF
    // ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    try {
      if (line.size() > kMaxLineBytes) throw LineError{"longer than " + std::to_string(kMaxLineBytes) + " bytes"};
      CheckCharacters(line);
      const std::size_t first = line.find_first_not_of(" \t");
      // Only a '#' as the first non-blank character makes a comment; a '#' later in the line
      // belongs to a word.
      if (first == std::string_view::npos || line[first] == '#') continue;
      script.actions.push_back(ReadAction(number, SplitWords(line)));
    } catch (const LineError& error) {
      // The first bad line stops the reading; its LineError message gains the line number here.
      throw ScriptError(number, error.message);
    }
  }
  return script;
}

}  // namespace app::script
