#include "host/plural_rule.hpp"

#include <cctype>

namespace {

constexpr int MOST_NESTED = 64;

// One pass of recursive descent over the rule, by C's precedence, working
// the value out as it goes: the rules are a line long and asked a few
// times a composition.
struct RuleReading {
    const std::string& rule;
    unsigned long n;
    std::size_t at = 0;
    bool sound = true;
    // Parentheses and negations nest no deeper than this: a damaged
    // catalog cannot take the stack.
    int depth = 0;

    void skip_blanks()
    {
        while (at < rule.size() && std::isspace(static_cast<unsigned char>(rule[at])))
            ++at;
    }

    bool take(const char* token)
    {
        skip_blanks();
        std::size_t length = 0;
        while (token[length])
            ++length;
        if (rule.compare(at, length, token) != 0)
            return false;
        // "<" is not the start of "<=", nor "!" of "!=".
        const bool longer = at + length < rule.size() && rule[at + length] == '=' && length == 1 &&
                            (token[0] == '<' || token[0] == '>' || token[0] == '!' || token[0] == '=');
        if (longer)
            return false;
        at += length;
        return true;
    }

    unsigned long fail()
    {
        sound = false;
        return 0;
    }

    unsigned long primary()
    {
        if (take("(")) {
            if (++depth > MOST_NESTED)
                return fail();
            const unsigned long value = conditional();
            --depth;
            return take(")") ? value : fail();
        }
        if (take("n"))
            return n;
        if (at < rule.size() && std::isdigit(static_cast<unsigned char>(rule[at]))) {
            unsigned long value = 0;
            while (at < rule.size() && std::isdigit(static_cast<unsigned char>(rule[at])))
                value = value * 10 + static_cast<unsigned long>(rule[at++] - '0');
            return value;
        }
        return fail();
    }

    unsigned long unary()
    {
        if (!take("!"))
            return primary();
        if (++depth > MOST_NESTED)
            return fail();
        const unsigned long value = !unary();
        --depth;
        return value;
    }

    unsigned long product()
    {
        unsigned long value = unary();
        for (;;) {
            if (take("*")) {
                value *= unary();
            } else if (take("/") || take("%")) {
                const bool remainder = rule[at - 1] == '%';
                const unsigned long divisor = unary();
                if (divisor == 0)
                    return fail();
                value = remainder ? value % divisor : value / divisor;
            } else {
                return value;
            }
        }
    }

    unsigned long sum()
    {
        unsigned long value = product();
        for (;;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }

    unsigned long comparison()
    {
        unsigned long value = sum();
        for (;;) {
            if (take("<="))
                value = value <= sum();
            else if (take(">="))
                value = value >= sum();
            else if (take("<"))
                value = value < sum();
            else if (take(">"))
                value = value > sum();
            else
                return value;
        }
    }

    unsigned long equality()
    {
        unsigned long value = comparison();
        for (;;) {
            if (take("=="))
                value = value == comparison();
            else if (take("!="))
                value = value != comparison();
            else
                return value;
        }
    }

    unsigned long conjunction()
    {
        unsigned long value = equality();
        while (take("&&")) {
            const unsigned long right = equality();
            value = value && right;
        }
        return value;
    }

    unsigned long disjunction()
    {
        unsigned long value = conjunction();
        while (take("||")) {
            const unsigned long right = conjunction();
            value = value || right;
        }
        return value;
    }

    unsigned long conditional()
    {
        const unsigned long condition = disjunction();
        if (!take("?"))
            return condition;
        const unsigned long chosen = conditional();
        if (!take(":"))
            return fail();
        const unsigned long otherwise = conditional();
        return condition ? chosen : otherwise;
    }
};

}  // namespace

std::string plural_rule_of_header(const std::string& header)
{
    const std::size_t line = header.find("Plural-Forms:");
    if (line == std::string::npos)
        return "";
    const std::size_t start = header.find("plural=", line);
    const std::size_t end = header.find_first_of(";\n", start);
    if (start == std::string::npos || header.find('\n', line) < start)
        return "";
    return header.substr(start + 7, end == std::string::npos ? std::string::npos : end - start - 7);
}

bool plural_form_of(const std::string& rule, unsigned long n, unsigned long& form)
{
    RuleReading reading{rule, n};
    const unsigned long value = reading.conditional();
    reading.skip_blanks();
    if (!reading.sound || reading.at != rule.size())
        return false;
    form = value;
    return true;
}
