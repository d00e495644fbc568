/*
 * Maps each function name to the element that reads its arguments, and defines those elements'
 * Parse methods. CreateFunction makes a fresh element for a known name; its Parse then takes the
 * arguments from the parser and returns the evaluation node. Many functions share three argument
 * forms through macros, while those that need several separate items, or tokens outside a group,
 * are written out below. A function needs both its row in the table and its Parse.
 */
#include "language/Functions.h"

#include "language/AAAttributeValue.h"
#include "language/AACollectFunctions.h"
#include "language/AAColorFunctions.h"
#include "language/AADateFunctions.h"
#include "language/AAEvalFunctions.h"
#include "language/AALinkFunctions.h"
#include "language/AANumFun.h"
#include "language/AASetFun.h"
#include "language/AAStringFunctions.h"
#include "language/AAStringValue.h"
#include "language/AgentActionExpressionParser.h"
#include "language/ExpressionReach.h"
#include "language/FunctionValues.h"

#include <map>

namespace {

using Factory = std::unique_ptr<ExpressionElement> (*)();

// The element is made without its token, so a function cannot tell which of its spellings was
// written.
template <class F> std::unique_ptr<ExpressionElement> Make() { return std::make_unique<F>(); }

// Whether a function reads or changes anything but the note it runs on: other notes and their
// links, the document's macros and templates, or the computer through a command line.
enum class Reach { Own, Beyond };

struct Entry {
    Factory make;
    Reach reach;
};

// Names match whole and by case: "max" is found, "Max" is not and goes on as an ordinary word.
// Several spellings may share a class, as "rgb" and "RGB" do; of a name listed twice the first row
// would silently win. A row marked Own tells listeners nothing, so a new function that touches
// anything beyond its note must be marked Beyond to be heard.
const std::map<std::string, Entry>& Table() {
    static const std::map<std::string, Entry> table = {
        {"log", {Make<LogFunction>, Reach::Own}},
        {"sqrt", {Make<SqrtFunction>, Reach::Own}},
        {"abs", {Make<AbsFunction>, Reach::Own}},
        {"cos", {Make<CosFunction>, Reach::Own}},
        {"sin", {Make<SinFunction>, Reach::Own}},
        {"tan", {Make<TanFunction>, Reach::Own}},
        {"atan", {Make<ArctanFunction>, Reach::Own}},
        {"radians", {Make<RadiansFunction>, Reach::Own}},
        {"round", {Make<RoundFunction>, Reach::Own}},
        {"rand", {Make<RandFunction>, Reach::Own}},
        {"mod", {Make<ModFunction>, Reach::Own}},
        {"rgb", {Make<RGBFunction>, Reach::Own}},
        {"RGB", {Make<RGBFunction>, Reach::Own}},
        {"brightness", {Make<BrightnessFunction>, Reach::Own}},
        {"saturation", {Make<SaturationFunction>, Reach::Own}},
        {"hue", {Make<HueFunction>, Reach::Own}},
        {"date", {Make<DateFunction>, Reach::Own}},
        {"day", {Make<DayFunction>, Reach::Own}},
        {"month", {Make<MonthFunction>, Reach::Own}},
        {"year", {Make<YearFunction>, Reach::Own}},
        {"days", {Make<DaysFunction>, Reach::Own}},
        {"minutes", {Make<MinutesFunction>, Reach::Own}},
        {"time", {Make<TimeFunction>, Reach::Own}},
        {"collect", {Make<CollectFunction>, Reach::Beyond}},
        {"collect_if", {Make<CollectIfFunction>, Reach::Beyond}},
        {"links", {Make<LinksFunction>, Reach::Beyond}},
        {"count", {Make<CountFunction>, Reach::Own}},
        {"max", {Make<MaxFunction>, Reach::Own}},
        {"min", {Make<MinFunction>, Reach::Own}},
        {"sum", {Make<SumFunction>, Reach::Beyond}},
        {"sum_if", {Make<SumIfFunction>, Reach::Beyond}},
        {"avg_if", {Make<AvgIfFunction>, Reach::Beyond}},
        {"every", {Make<EveryFunction>, Reach::Beyond}},
        {"any", {Make<AnyFunction>, Reach::Beyond}},
        {"format", {Make<FormatFunction>, Reach::Own}},
        {"do", {Make<MacroFunction>, Reach::Beyond}},
        {"runCommand", {Make<ShellFunction>, Reach::Beyond}},
        {"exportedString", {Make<ExportFunction>, Reach::Beyond}},
        {"urlEncode", {Make<URLEncodeFunction>, Reach::Own}},
        {"attributeEncode", {Make<AttributeEncodeFunction>, Reach::Own}},
        {"escapeHTML", {Make<EscapeHTMLFunction>, Reach::Own}},
        {"utf8", {Make<UnicodeFunction>, Reach::Own}},
        {"idEncode", {Make<IDEncodeFunction>, Reach::Own}},
        {"lastWord", {Make<LastWordFunction>, Reach::Own}},
        {"firstWord", {Make<FirstWordFunction>, Reach::Own}},
        {"uppercase", {Make<UppercaseFunction>, Reach::Own}},
        {"upperCase", {Make<UppercaseFunction>, Reach::Own}},
        {"lowercase", {Make<LowercaseFunction>, Reach::Own}},
        {"loweCase", {Make<LowercaseFunction>, Reach::Own}},
        {"capitalize", {Make<CapitalizeFunction>, Reach::Own}},
        {"substr", {Make<SubstringFunction>, Reach::Own}},
        {"eval", {Make<EvalFunction>, Reach::Beyond}},
        {"if", {Make<IfFunction>, Reach::Own}},
        {"descendedFrom", {Make<DescendedFromFunction>, Reach::Beyond}},
        {"#descendedFrom", {Make<DescendedFromFunction>, Reach::Beyond}},
        {"inside", {Make<InsideFunction>, Reach::Beyond}},
        {"#inside", {Make<InsideFunction>, Reach::Beyond}},
        {"contains", {Make<ContainsFunction>, Reach::Beyond}},
        {"#contains", {Make<ContainsFunction>, Reach::Beyond}},
        {"first", {Make<FirstFunction>, Reach::Beyond}},
        {"#first", {Make<FirstFunction>, Reach::Beyond}},
        {"last", {Make<LastFunction>, Reach::Beyond}},
        {"#last", {Make<LastFunction>, Reach::Beyond}},
        {"linkedTo", {Make<LinkedToFunction>, Reach::Beyond}},
        {"#linkedTo", {Make<LinkedToFunction>, Reach::Beyond}},
        {"linkedFrom", {Make<LinkedFromFunction>, Reach::Beyond}},
        {"#linkedFrom", {Make<LinkedFromFunction>, Reach::Beyond}},
        {"linkTo", {Make<LinkToFunction>, Reach::Beyond}},
        {"unlinkTo", {Make<UnlinkToFunction>, Reach::Beyond}},
        {"linkFrom", {Make<LinkFromFunction>, Reach::Beyond}},
        {"unlinkFrom", {Make<UnlinkFromFunction>, Reach::Beyond}},
        {"indented", {Make<IndentedFunction>, Reach::Beyond}},
        {"#indented", {Make<IndentedFunction>, Reach::Beyond}},
        {"similarTo", {Make<SimilarToFunction>, Reach::Beyond}},
        {"#similarTo", {Make<SimilarToFunction>, Reach::Beyond}},
        {"word", {Make<WordFunction>, Reach::Own}},
        {"#word", {Make<WordFunction>, Reach::Own}},
        {"between", {Make<BetweenFunction>, Reach::Own}},
        {"#between", {Make<BetweenFunction>, Reach::Own}},
    };
    return table;
}

} // namespace

std::unique_ptr<ExpressionElement> CreateFunction(const std::string& token) {
    const auto found = Table().find(token);
    if (found == Table().end())
        return nullptr;
    // Heard when the name is met, before any argument is read, so even a bare word such as first
    // counts.
    if (found->second.reach == Reach::Beyond)
        ExpressionReach::Hear(token);
    // A new element each time, because functions can keep their items in mArguments; a shared one
    // would carry them from one call to the next.
    return found->second.make();
}

// Asks without telling: no listener hears of it, and an unknown name answers false.
bool FunctionReachesBeyond(const std::string& name) {
    const auto found = Table().find(name);
    return found != Table().end() && found->second.reach == Reach::Beyond;
}

// The names come in the map's order, by character code: those with "#" first, then "RGB", then
// "abs" and the rest. Each spelling is listed, so one function may appear more than once.
std::vector<std::string> FunctionNames() {
    std::vector<std::string> names;
    for (const auto& entry : Table())
        names.push_back(entry.first);
    return names;
}

// Takes one expression, parsed without case sensitivity. Items after the first are dropped, and a
// call with no argument gives the node a parsed 0.
#define QF_SINGLE(Class, Value)                                                                    \
    AAValue* Class::Parse(AgentActionExpressionParser& parser) {                                   \
        return new Value(SingleArgument(parser));                                                  \
    }
// Keeps the first item as text, so inside(a+b) hands on a+b rather than a sum.
#define QF_PATH(Class, Value)                                                                      \
    AAValue* Class::Parse(AgentActionExpressionParser& parser) {                                   \
        return new Value(PathArgument(parser));                                                    \
    }
// Takes several arguments: the group of substr(a,1,2) is parsed once, its items are chained, and
// the node receives the head of that chain.
#define QF_WHOLE(Class, Value)                                                                     \
    AAValue* Class::Parse(AgentActionExpressionParser& parser) {                                   \
        return new Value(Arguments(parser));                                                       \
    }

// Each line is a whole Parse definition, and the form chosen shapes the behaviour. Moving a
// function from QF_SINGLE to QF_WHOLE lets later items reach its node, turns an absent argument
// from 0 into the empty expression, and brings in the parser's case rule.
QF_SINGLE(LogFunction, AALog)
QF_SINGLE(SqrtFunction, AASqrt)
QF_SINGLE(AbsFunction, AAAbs)
QF_SINGLE(CosFunction, AACos)
QF_SINGLE(SinFunction, AASin)
QF_SINGLE(TanFunction, AATan)
QF_SINGLE(ArctanFunction, AAArcTan)
QF_SINGLE(RadiansFunction, AARadians)
QF_SINGLE(RoundFunction, AARound)
QF_SINGLE(RandFunction, AARand)
QF_WHOLE(ModFunction, AAMod)
QF_WHOLE(RGBFunction, AARGB)
QF_WHOLE(BrightnessFunction, AABrightness)
QF_WHOLE(SaturationFunction, AASaturation)
QF_WHOLE(HueFunction, AAHue)
QF_WHOLE(DateFunction, AADate)
QF_WHOLE(DayFunction, AADay)
QF_WHOLE(MonthFunction, AAMonth)
QF_WHOLE(YearFunction, AAYear)
QF_WHOLE(DaysFunction, AADays)
QF_WHOLE(MinutesFunction, AAMinutes)
QF_WHOLE(TimeFunction, AATime)
QF_SINGLE(CountFunction, AACount)
QF_SINGLE(MaxFunction, AAMax)
QF_SINGLE(MinFunction, AAMin)
QF_WHOLE(FormatFunction, AAFormat)
QF_WHOLE(MacroFunction, AAMacro)
QF_SINGLE(URLEncodeFunction, AAURLEncode)
QF_SINGLE(AttributeEncodeFunction, AAAttributeEncode)
QF_SINGLE(EscapeHTMLFunction, AAEscapeHTML)
QF_SINGLE(UnicodeFunction, AAUTF8)
QF_SINGLE(IDEncodeFunction, AAIDEncode)
QF_SINGLE(LastWordFunction, AALastWord)
QF_SINGLE(FirstWordFunction, AAFirstWord)
QF_SINGLE(UppercaseFunction, AAUppercase)
QF_SINGLE(LowercaseFunction, AALowercase)
QF_SINGLE(CapitalizeFunction, AACapitalize)
QF_WHOLE(SubstringFunction, AASubstring)
QF_PATH(DescendedFromFunction, AADescendedFrom)
QF_PATH(InsideFunction, AAInside)
QF_PATH(ContainsFunction, AAContains)
QF_WHOLE(FirstFunction, AAFirst)
QF_WHOLE(LastFunction, AALast)
QF_WHOLE(LinkedToFunction, AALinkedTo)
QF_WHOLE(LinkedFromFunction, AALinkedFrom)
QF_WHOLE(LinkToFunction, AALinkTo)
QF_WHOLE(UnlinkToFunction, AAUnlinkTo)
QF_WHOLE(LinkFromFunction, AALinkFrom)
QF_WHOLE(UnlinkFromFunction, AAUnlinkFrom)
QF_WHOLE(IndentedFunction, AAIndented)
QF_WHOLE(SimilarToFunction, AASimilar)
QF_SINGLE(WordFunction, AAWord)
QF_WHOLE(BetweenFunction, AABetween)

#undef QF_SINGLE
#undef QF_PATH
#undef QF_WHOLE

// The list forms refuse too few items with a message node.

namespace {

// Builds a text such as "any: syntax error". The answer is a node and not null, so the surrounding
// expression still has something to hold.
AAValue* Refused(const char* function) {
    return new AAInvalid(std::string(function) + ": syntax error");
}

// The item is parsed as an expression of its own, without case sensitivity whatever the
// surrounding parser uses. It happens during the outer parse, so a function inside the item that
// reaches beyond is heard as well.
AAValue* ParseItem(const ArgList& items, int i) {
    return AgentActionExpressionParser::Parse(items.at(i), false);
}

} // namespace

// For any(a,b) the list holds a and b, and b is handed on a second time as text. Unlike the second
// item of sum it is not parsed here, so it is the Beyond in the table that makes the call heard.
AAValue* AnyFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.size() < 2)
        return Refused("any");
    return new AAAny(mArguments, mArguments.at(1));
}

AAValue* EveryFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.size() < 2)
        return Refused("every");
    return new AAEvery(mArguments, mArguments.at(1));
}

// sum(a,b) parses b at once into a node, while a stays text within the list.
AAValue* SumFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.size() < 2)
        return Refused("sum");
    return new AASum(mArguments, ParseItem(mArguments, 1));
}

AAValue* CollectFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.size() < 2)
        return Refused("collect");
    return new AACollect(mArguments, ParseItem(mArguments, 1));
}

// The three items are treated differently: in sum_if(a,b,c) a stays in the list, b goes on as text
// and c becomes a node. avg_if and collect_if read theirs the same way, so a change of item order
// concerns them too.
AAValue* SumIfFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.size() < 3)
        return Refused("sum_if");
    return new AASumIf(mArguments, mArguments.at(1), ParseItem(mArguments, 2));
}

AAValue* AvgIfFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.size() < 3)
        return Refused("avg_if");
    return new AAAvgIf(mArguments, mArguments.at(1), ParseItem(mArguments, 2));
}

AAValue* CollectIfFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.size() < 3)
        return Refused("collect_if");
    return new AACollectIf(mArguments, mArguments.at(1), ParseItem(mArguments, 2));
}

AAValue* ShellFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.empty())
        return Refused("shell");
    // The command is itself an expression, so it can be put together from attributes. The second
    // item is optional and is parsed in the same way.
    AAValue* command = ParseItem(mArguments, 0);
    if (mArguments.size() < 2)
        return new AAShellValue(command);
    return new AAShellValue(command, ParseItem(mArguments, 1));
}

AAValue* EvalFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.empty())
        return Refused("eval");
    // The count decides how the first item is read: eval(b) parses b and passes an empty text
    // before it, while eval(a,b) passes a as text and parses b.
    if (mArguments.size() == 1)
        return new AAEval(std::string(), ParseItem(mArguments, 0));
    return new AAEval(mArguments.at(0), ParseItem(mArguments, 1));
}

AAValue* ExportFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.empty())
        return Refused("export");
    return new AAExport(mArguments.at(0), ParseItem(mArguments, 1));
}

// "links" and "if" read tokens of their own.

AAValue* LinksFunction::Parse(AgentActionExpressionParser& parser) {
    // The first token decides the form. A group such as (parent), eight characters long, is cut by
    // substr(1, 6) to parent, and one more token is read. Without a group the designator is
    // "this", and the token already taken serves as the second part.
    const std::string token = parser.Token();
    if (!token.empty() && token[0] == '(') {
        const std::string designator = token.substr(1, token.size() - 2);
        return new AALinks(designator, parser.Token());
    }
    return new AALinks("this", token);
}

AAValue* IfFunction::Parse(AgentActionExpressionParser& parser) {
    // Each Token call moves the parser on, so the reads stay separate statements; as arguments of
    // one call their order would not be fixed.
    const std::string condition = parser.Token();
    const std::string then = parser.Token();
    std::string otherwise;
    // otherwise stays empty unless the third token is exactly "else"; the fourth is then its
    // branch. All the parts go on as text, not as nodes.
    if (parser.Token() == "else")
        otherwise = parser.Token();
    return new AAIfExpression(condition, then, otherwise);
}
