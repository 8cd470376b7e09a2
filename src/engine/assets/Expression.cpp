// The arithmetic inside a template's braces. Every value is a text, read as a number where an operator needs one.

#include "engine/assets/Markup.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace vireo::markup {
namespace {

// Exactly 400 bytes still pass. The limit also bounds the recursion, because each nested level
// uses up at least one character.
constexpr size_t kMaxLength = 400;

// A higher strength binds tighter. A null `apply` marks an operator that compares the texts
// themselves instead of numbers.
struct Operator {
    std::string_view sign;
    int strength;
    double (*apply)(double, double);
};

// Two-character signs come before those that they begin with.
constexpr Operator kOperators[] = {
    {"==", 1, nullptr},
    {"!=", 1, nullptr},
    {"<=", 1, [](double a, double b) -> double { return a <= b; }},
    {">=", 1, [](double a, double b) -> double { return a >= b; }},
    {"<", 1, [](double a, double b) -> double { return a < b; }},
    {">", 1, [](double a, double b) -> double { return a > b; }},
    {"+", 2, [](double a, double b) { return a + b; }},
    {"-", 2, [](double a, double b) { return a - b; }},
    {"*", 3, [](double a, double b) { return a * b; }},
    {"/", 3, [](double a, double b) { return a / b; }},
    {"%", 3, [](double a, double b) { return std::fmod(a, b); }},
};

std::string NumberText(double number) {
    // Adding 0.0 turns a negative zero into plain zero, so it prints as "0" and `IsTrue` takes it
    // for false. The format keeps six significant digits.
    return fmt::format("{:g}", number + 0.0);
}

// A recursive descent parser that computes while it reads: `Choice` calls `Binary`, `Binary` calls
// `Operand`, and a bracket leads back to `Choice`. Each step cuts what it has read off the front
// of `m_rest`.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables) : m_rest(text), m_variables(variables) {}

    std::string Run() {
        if (m_rest.size() > kMaxLength) throw Error("the expression is too long");
        std::string value = Choice();
        // Whatever is left over is an error, so "1 2" fails instead of giving 1.
        if (!Trim(m_rest).empty()) throw Error("cannot read \"{}\"", m_rest);
        return value;
    }

private:
    bool Take(std::string_view sign) {
        // Spaces go even when the sign does not match. `Operand` relies on this, as its word must
        // start at the first character of `m_rest`.
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(sign.size());
        return true;
    }

    void Expect(std::string_view sign) {
        if (!Take(sign)) throw Error("\"{}\" is missing", sign);
    }

    std::string Choice() {
        std::string test = Binary(1);
        if (!Take("?")) return test;
        // Both branches are worked out before one is chosen, so an unknown parameter fails even in
        // the branch that is not used.
        const std::string ifTrue = Choice();
        Expect(":");
        const std::string ifFalse = Choice();
        return IsTrue(test) ? ifTrue : ifFalse;
    }

    const Operator* TakeOperator(int strength) {
        for (const Operator& candidate : kOperators) {
            // An operator that is too weak stays in `m_rest` for an outer `Binary` to take.
            if (candidate.strength >= strength && Take(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    std::string Binary(int strength) {
        std::string left = Operand();
        while (const Operator* op = TakeOperator(strength)) {
            // Asking for one strength more makes equal operators group from the left: in 10 - 4 -
            // 3 the right side is just 4, giving 6 and then 3. In 2 + 3 * 4 the right side takes
            // the whole product, giving 14.
            const std::string right = Binary(op->strength + 1);
            // For "!=" the second comparison is false, which turns the result of the first around.
            const double result =
                op->apply ? op->apply(ParseDouble(left), ParseDouble(right)) : (left == right) == (op->sign == "==");
            left = op->strength == 1 ? (result != 0 ? "true" : "false") : NumberText(result);
        }
        return left;
    }

    std::string Operand() {
        // Signs bind tighter than any two-sided operator: `!a == b` compares the negated `a` with
        // `b`.
        if (Take("-")) return NumberText(-ParseDouble(Operand()));
        if (Take("!")) return IsTrue(Operand()) ? "false" : "true";
        if (Take("(")) return Bracketed();
        if (Take("'")) {
            // Nothing is trimmed after the opening quote, so spaces inside the quotes are kept.
            std::string text = TakeWhile([](char c) { return c != '\''; });
            Expect("'");
            return text;
        }
        std::string word = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) throw Error("a value is missing before \"{}\"", m_rest);
        // A number is returned as written, so 1.50 on its own stays "1.50"; it is parsed when an
        // operator or function needs it.
        if (std::isdigit(word[0]) || word == "true" || word == "false") return word;
        // A bracket after a word makes it a function, even if a parameter has the same name.
        if (Take("(")) return NumberText(Call(word, ParseDouble(Bracketed())));
        const auto variable = m_variables.find(word);
        if (variable == m_variables.end()) throw Error("there is no parameter \"{}\"", word);
        return variable->second;
    }

    std::string Bracketed() {
        std::string value = Choice();
        Expect(")");
        return value;
    }

    template <class Test>
    std::string TakeWhile(Test test) {
        const std::string taken(m_rest.begin(), std::find_if_not(m_rest.begin(), m_rest.end(), test));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    static double Call(const std::string& function, double x) {
        if (function == "floor") return std::floor(x);
        if (function == "abs") return std::abs(x);
        // Angles are in degrees, so sin(90) gives 1.
        if (function == "sin") return std::sin(x * kRadiansPerDegree);
        if (function == "cos") return std::cos(x * kRadiansPerDegree);
        throw Error("there is no function \"{}\"", function);
    }

    std::string_view m_rest;
    const Variables& m_variables;
};

}  // namespace

bool IsTrue(std::string_view value) {
    // The comparison is by text: "0" is false, but "0.0" is true.
    return !value.empty() && value != "0" && value != "false";
}

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        // After "{{" the text starts with the second brace. Position 0 then stands for the closing
        // one, so a single "{" is written and the second brace is dropped below.
        const size_t close = text.starts_with('{') ? 0 : text.find('}');
        if (close == text.npos) throw Error("\"}}\" is missing");
        // "w{2*3}" becomes "w6". The result is not searched again, so braces that come from a
        // parameter's value stay as they are.
        result += text.starts_with('{') ? "{" : Evaluator(text.substr(0, close), variables).Run();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace vireo::markup
