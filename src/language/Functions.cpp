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
#include "language/FunctionValues.h"

#include <map>

namespace {

using Factory = std::unique_ptr<ExpressionElement> (*)();

template <class F> std::unique_ptr<ExpressionElement> Make() { return std::make_unique<F>(); }

const std::map<std::string, Factory>& Table() {
    static const std::map<std::string, Factory> table = {
        {"log", Make<LogFunction>},
        {"sqrt", Make<SqrtFunction>},
        {"abs", Make<AbsFunction>},
        {"cos", Make<CosFunction>},
        {"sin", Make<SinFunction>},
        {"tan", Make<TanFunction>},
        {"atan", Make<ArctanFunction>},
        {"radians", Make<RadiansFunction>},
        {"round", Make<RoundFunction>},
        {"rand", Make<RandFunction>},
        {"mod", Make<ModFunction>},
        {"rgb", Make<RGBFunction>},
        {"RGB", Make<RGBFunction>},
        {"brightness", Make<BrightnessFunction>},
        {"saturation", Make<SaturationFunction>},
        {"hue", Make<HueFunction>},
        {"date", Make<DateFunction>},
        {"day", Make<DayFunction>},
        {"month", Make<MonthFunction>},
        {"year", Make<YearFunction>},
        {"days", Make<DaysFunction>},
        {"minutes", Make<MinutesFunction>},
        {"time", Make<TimeFunction>},
        {"collect", Make<CollectFunction>},
        {"collect_if", Make<CollectIfFunction>},
        {"links", Make<LinksFunction>},
        {"count", Make<CountFunction>},
        {"max", Make<MaxFunction>},
        {"min", Make<MinFunction>},
        {"sum", Make<SumFunction>},
        {"sum_if", Make<SumIfFunction>},
        {"avg_if", Make<AvgIfFunction>},
        {"every", Make<EveryFunction>},
        {"any", Make<AnyFunction>},
        {"format", Make<FormatFunction>},
        {"do", Make<MacroFunction>},
        {"runCommand", Make<ShellFunction>},
        {"exportedString", Make<ExportFunction>},
        {"urlEncode", Make<URLEncodeFunction>},
        {"attributeEncode", Make<AttributeEncodeFunction>},
        {"escapeHTML", Make<EscapeHTMLFunction>},
        {"utf8", Make<UnicodeFunction>},
        {"idEncode", Make<IDEncodeFunction>},
        {"lastWord", Make<LastWordFunction>},
        {"firstWord", Make<FirstWordFunction>},
        {"uppercase", Make<UppercaseFunction>},
        {"upperCase", Make<UppercaseFunction>},
        {"lowercase", Make<LowercaseFunction>},
        {"loweCase", Make<LowercaseFunction>},
        {"capitalize", Make<CapitalizeFunction>},
        {"substr", Make<SubstringFunction>},
        {"eval", Make<EvalFunction>},
        {"if", Make<IfFunction>},
        {"descendedFrom", Make<DescendedFromFunction>},
        {"#descendedFrom", Make<DescendedFromFunction>},
        {"inside", Make<InsideFunction>},
        {"#inside", Make<InsideFunction>},
        {"contains", Make<ContainsFunction>},
        {"#contains", Make<ContainsFunction>},
        {"first", Make<FirstFunction>},
        {"#first", Make<FirstFunction>},
        {"last", Make<LastFunction>},
        {"#last", Make<LastFunction>},
        {"linkedTo", Make<LinkedToFunction>},
        {"#linkedTo", Make<LinkedToFunction>},
        {"linkedFrom", Make<LinkedFromFunction>},
        {"#linkedFrom", Make<LinkedFromFunction>},
        {"linkTo", Make<LinkToFunction>},
        {"unlinkTo", Make<UnlinkToFunction>},
        {"linkFrom", Make<LinkFromFunction>},
        {"unlinkFrom", Make<UnlinkFromFunction>},
        {"indented", Make<IndentedFunction>},
        {"#indented", Make<IndentedFunction>},
        {"similarTo", Make<SimilarToFunction>},
        {"#similarTo", Make<SimilarToFunction>},
        {"word", Make<WordFunction>},
        {"#word", Make<WordFunction>},
        {"between", Make<BetweenFunction>},
        {"#between", Make<BetweenFunction>},
    };
    return table;
}

} // namespace

std::unique_ptr<ExpressionElement> CreateFunction(const std::string& token) {
    const auto found = Table().find(token);
    return found == Table().end() ? nullptr : found->second();
}

#define QF_SINGLE(Class, Value)                                                                    \
    AAValue* Class::Parse(AgentActionExpressionParser& parser) {                                   \
        return new Value(SingleArgument(parser));                                                  \
    }
#define QF_PATH(Class, Value)                                                                      \
    AAValue* Class::Parse(AgentActionExpressionParser& parser) {                                   \
        return new Value(PathArgument(parser));                                                    \
    }
#define QF_WHOLE(Class, Value)                                                                     \
    AAValue* Class::Parse(AgentActionExpressionParser& parser) {                                   \
        return new Value(Arguments(parser));                                                       \
    }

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

AAValue* Refused(const char* function) {
    return new AAInvalid(std::string(function) + ": syntax error");
}

AAValue* ParseItem(const ArgList& items, int i) {
    return AgentActionExpressionParser::Parse(items.at(i), false);
}

} // namespace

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
    AAValue* command = ParseItem(mArguments, 0);
    if (mArguments.size() < 2)
        return new AAShellValue(command);
    return new AAShellValue(command, ParseItem(mArguments, 1));
}

AAValue* EvalFunction::Parse(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.empty())
        return Refused("eval");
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
    const std::string token = parser.Token();
    if (!token.empty() && token[0] == '(') {
        const std::string designator = token.substr(1, token.size() - 2);
        return new AALinks(designator, parser.Token());
    }
    return new AALinks("this", token);
}

AAValue* IfFunction::Parse(AgentActionExpressionParser& parser) {
    const std::string condition = parser.Token();
    const std::string then = parser.Token();
    std::string otherwise;
    if (parser.Token() == "else")
        otherwise = parser.Token();
    return new AAIfExpression(condition, then, otherwise);
}
