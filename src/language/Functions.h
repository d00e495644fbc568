#pragma once
// The parse-time function objects: one per function of the language, each reading its own
// arguments from the parser and building its evaluation node.

#include "language/ExpressionElement.h"

#include <string>
#include <vector>

// The element for a function name, compared exactly; none for any other token. A function
// that reaches beyond its note is told to the recorder at work (ExpressionReach).
std::unique_ptr<ExpressionElement> CreateFunction(const std::string& token);
// Whether the function of that name reads or changes anything but the note it runs on: other
// notes and their links, the document's macros and export templates, or the computer through
// a command line.
bool FunctionReachesBeyond(const std::string& name);
// Every function name the language knows, in order.
std::vector<std::string> FunctionNames();

#define QF_FUNCTION(Class)                                                                         \
    class Class : public UnaryFunction {                                                           \
    public:                                                                                        \
        std::unique_ptr<ExpressionElement> Clone() const override {                                \
            return std::make_unique<Class>(*this);                                                 \
        }                                                                                          \
        AAValue* Parse(AgentActionExpressionParser& parser) override;                              \
    };

QF_FUNCTION(LogFunction)
QF_FUNCTION(SqrtFunction)
QF_FUNCTION(AbsFunction)
QF_FUNCTION(CosFunction)
QF_FUNCTION(SinFunction)
QF_FUNCTION(TanFunction)
QF_FUNCTION(ArctanFunction)
QF_FUNCTION(RadiansFunction)
QF_FUNCTION(RoundFunction)
QF_FUNCTION(RandFunction)
QF_FUNCTION(ModFunction)
QF_FUNCTION(RGBFunction)
QF_FUNCTION(BrightnessFunction)
QF_FUNCTION(SaturationFunction)
QF_FUNCTION(HueFunction)
QF_FUNCTION(DateFunction)
QF_FUNCTION(DayFunction)
QF_FUNCTION(MonthFunction)
QF_FUNCTION(YearFunction)
QF_FUNCTION(DaysFunction)
QF_FUNCTION(MinutesFunction)
QF_FUNCTION(TimeFunction)
QF_FUNCTION(CollectFunction)
QF_FUNCTION(CollectIfFunction)
QF_FUNCTION(LinksFunction)
QF_FUNCTION(CountFunction)
QF_FUNCTION(MaxFunction)
QF_FUNCTION(MinFunction)
QF_FUNCTION(SumFunction)
QF_FUNCTION(SumIfFunction)
QF_FUNCTION(AvgIfFunction)
QF_FUNCTION(EveryFunction)
QF_FUNCTION(AnyFunction)
QF_FUNCTION(FormatFunction)
QF_FUNCTION(MacroFunction)
QF_FUNCTION(ShellFunction)
QF_FUNCTION(ExportFunction)
QF_FUNCTION(URLEncodeFunction)
QF_FUNCTION(AttributeEncodeFunction)
QF_FUNCTION(EscapeHTMLFunction)
QF_FUNCTION(UnicodeFunction)
QF_FUNCTION(IDEncodeFunction)
QF_FUNCTION(LastWordFunction)
QF_FUNCTION(FirstWordFunction)
QF_FUNCTION(UppercaseFunction)
QF_FUNCTION(LowercaseFunction)
QF_FUNCTION(CapitalizeFunction)
QF_FUNCTION(SubstringFunction)
QF_FUNCTION(EvalFunction)
QF_FUNCTION(IfFunction)
QF_FUNCTION(DescendedFromFunction)
QF_FUNCTION(InsideFunction)
QF_FUNCTION(ContainsFunction)
QF_FUNCTION(FirstFunction)
QF_FUNCTION(LastFunction)
QF_FUNCTION(LinkedToFunction)
QF_FUNCTION(LinkedFromFunction)
QF_FUNCTION(LinkToFunction)
QF_FUNCTION(UnlinkToFunction)
QF_FUNCTION(LinkFromFunction)
QF_FUNCTION(UnlinkFromFunction)
QF_FUNCTION(IndentedFunction)
QF_FUNCTION(SimilarToFunction)
QF_FUNCTION(WordFunction)
QF_FUNCTION(BetweenFunction)

#undef QF_FUNCTION
