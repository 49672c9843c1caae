/*
 * Sorts each QVariant into a few kinds and applies the formula operators by kind. Numbers travel
 * as Number, which stays an exact qint64 while it can and falls back to a double; every double
 * result passes realValue, which raises on NaN or infinity. All comparisons go through
 * variantOrder, which puts null below any other value. Texts become numbers only where an
 * operation needs one, and raise when they do not read as one.
 */
#include "parser/RLVariantOps.h"

#include "common/RLRound.h"
#include "parser/RLParserTypes.h"

#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

enum class Kind { Unassigned, Null, Boolean, Integer, Real, String, Array, Other };

Kind kindOf(const QVariant& value)
{
    if (!value.isValid())
        return Kind::Unassigned;
    switch (value.typeId()) {
    case QMetaType::Nullptr: return Kind::Null;
    case QMetaType::Bool: return Kind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return Kind::Real;
    case QMetaType::QString:
    case QMetaType::QChar: return Kind::String;
    case QMetaType::QVariantList:
    // A QChar counts as a text and a QStringList as an array; any other type, a date say, is
    // Other, and only comparisons accept it.
    case QMetaType::QStringList: return Kind::Array;
    default: return Kind::Other;
    }
}

QString kindName(Kind kind)
{
    static const QString names[] = {u"Empty"_s,  u"Null"_s,   u"Boolean"_s, u"Int64"_s,
                                    u"Double"_s, u"String"_s, u"Array"_s,   u"Unknown"_s};
    // Indexed by Kind, so the two must keep the same order; an unassigned value shows as "Empty".
    return names[int(kind)];
}

RLParserError conversionError(Kind from, const QString& to)
{
    return RLParserError(u"Could not convert variant of type ("_s + kindName(from)
                         + u") into type ("_s + to + u')');
}

RLParserError invalidOperation()
{
    return RLParserError(u"Invalid variant operation"_s);
}

struct Number {
    bool integral = true;
    qint64 whole = 0;
    double real = 0;

    double asReal() const { return integral ? double(whole) : real; }
};

Number wholeNumber(qint64 value)
{
    return {true, value, 0};
}

Number realNumber(double value)
{
    return {false, 0, value};
}

Number textNumber(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    // The text is trimmed first: " 12 " is the integer 12, "1.5" a double, and "abc" or "1,5"
    // raises.
    const qint64 whole = trimmed.toLongLong(&ok);
    if (ok)
        return wholeNumber(whole);
    const double real = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(real))
        throw conversionError(Kind::String, u"Double"_s);
    return realNumber(real);
}

Number toNumber(const QVariant& value)
{
    const Kind kind = kindOf(value);
    switch (kind) {
    case Kind::Unassigned: return wholeNumber(0);
    // True counts as -1, so True + 1 gives 0.
    case Kind::Boolean: return wholeNumber(value.toBool() ? -1 : 0);
    case Kind::Integer:
        // An unsigned value above INT64_MAX does not fit a qint64, so it goes on as a double: 2^64
        // - 1 becomes about 1.8e19.
        if (value.typeId() == QMetaType::ULongLong && value.toULongLong() > quint64(INT64_MAX))
            return realNumber(double(value.toULongLong()));
        return wholeNumber(value.toLongLong());
    case Kind::Real: return realNumber(value.toDouble());
    case Kind::String: return textNumber(value.toString());
    case Kind::Null:
    case Kind::Array:
    case Kind::Other: break;
    }
    throw conversionError(kind, u"Double"_s);
}

QVariant realValue(double value)
{
    if (std::isnan(value))
        throw RLParserError(u"Invalid floating point operation"_s);
    if (std::isinf(value))
        throw RLParserError(u"Floating point overflow"_s);
    return value;
}

qint64 toInteger(const QVariant& value)
{
    const Number n = toNumber(value);
    if (n.integral)
        return n.whole;
    // 9.2e18 stays below 2^63, about 9.22e18, so the rounded value fits a qint64; NaN fails the
    // test too and raises.
    if (!(std::fabs(n.real) < 9.2e18))
        throw invalidOperation();
    return roundHalfEven(n.real);
}

bool isTextLike(Kind kind)
{
    // Unassigned counts as an empty text, so 'a' plus an unassigned value gives 'a'.
    return kind == Kind::String || kind == Kind::Unassigned;
}

QVariant joinTexts(const QVariant& left, const QVariant& right)
{
    const QString a = left.toString();
    const QString b = right.toString();
    if (a.size() + b.size() > kMaxFormulaText)
        throw RLParserError(u"Text too long"_s);
    return a + b;
}

QVariant arithmetic(TRLBinaryOp op, const Number& a, const Number& b)
{
    if (a.integral && b.integral) {
        qint64 result = 0;
        bool overflow = false;
        switch (op) {
        case TRLBinaryOp::Add: overflow = __builtin_add_overflow(a.whole, b.whole, &result); break;
        case TRLBinaryOp::Subtract: overflow = __builtin_sub_overflow(a.whole, b.whole, &result); break;
        default: overflow = __builtin_mul_overflow(a.whole, b.whole, &result); break;
        }
        // On overflow, and whenever one side is a double, the operation is redone in doubles:
        // INT64_MAX + 1 gives about 9.22e18 as a double rather than wrapping.
        if (!overflow)
            return qlonglong(result);
    }
    switch (op) {
    case TRLBinaryOp::Add: return realValue(a.asReal() + b.asReal());
    case TRLBinaryOp::Subtract: return realValue(a.asReal() - b.asReal());
    default: return realValue(a.asReal() * b.asReal());
    }
}

double divisor(const Number& a, const Number& b)
{
    // 0/0 raises as an invalid operation and 5/0 as a division by zero; a divisor of 0.0 counts as
    // 0 too.
    if (b.asReal() == 0)
        throw RLParserError(a.asReal() == 0 ? u"Invalid floating point operation"_s
                                            : u"Floating point division by zero"_s);
    return b.asReal();
}

QVariant logic(TRLBinaryOp op, const QVariant& left, const QVariant& right)
{
    if (kindOf(left) == Kind::Boolean && kindOf(right) == Kind::Boolean) {
        const bool a = left.toBool();
        const bool b = right.toBool();
        // Two booleans give a boolean; anything else goes bitwise on integers, so True and 6 is -1
        // & 6 = 6.
        return op == TRLBinaryOp::And ? (a && b) : (a || b);
    }
    const qint64 a = toInteger(left);
    const qint64 b = toInteger(right);
    return qlonglong(op == TRLBinaryOp::And ? (a & b) : (a | b));
}

int sign(qint64 value)
{
    return (value > 0) - (value < 0);
}

int orderOther(const QVariant& left, const QVariant& right)
{
    const QPartialOrdering order = QVariant::compare(left, right);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    throw invalidOperation();
}

}  // namespace

QVariant variantBinary(TRLBinaryOp op, const QVariant& left, const QVariant& right)
{
    const Kind a = kindOf(left);
    const Kind b = kindOf(right);
    // Null is checked before anything else, so null plus an array gives null rather than an error.
    if (a == Kind::Null || b == Kind::Null)
        return nullValue();
    if (a == Kind::Array || b == Kind::Array)
        throw invalidOperation();
    switch (op) {
    case TRLBinaryOp::Add:
        // A text joins only with a text or an unassigned value: '1' + 2 is the number 3, and two
        // unassigned values add to 0.
        if (isTextLike(a) && isTextLike(b) && (a == Kind::String || b == Kind::String))
            return joinTexts(left, right);
        return arithmetic(op, toNumber(left), toNumber(right));
    case TRLBinaryOp::Subtract:
    case TRLBinaryOp::Multiply:
        return arithmetic(op, toNumber(left), toNumber(right));
    case TRLBinaryOp::Divide: {
        const Number x = toNumber(left);
        const Number y = toNumber(right);
        return realValue(x.asReal() / divisor(x, y));
    }
    case TRLBinaryOp::Power:
        return realValue(std::pow(toNumber(left).asReal(), toNumber(right).asReal()));
    case TRLBinaryOp::Root: {
        const Number x = toNumber(left);
        const Number y = toNumber(right);
        // x root y is x to the power 1/y. The divisor check uses 1 as the dividend, so a 0 root
        // always raises as a division by zero; -8 root 3 gets NaN from pow and raises.
        return realValue(std::pow(x.asReal(), 1.0 / divisor(wholeNumber(1), y)));
    }
    case TRLBinaryOp::And:
    case TRLBinaryOp::Or:
        return logic(op, left, right);
    }
    return {};
}

namespace {

// A boolean is an enumeration of two names: compared with a text (a
// property read as 'True', a formula's 'False') it compares by its name, as
// any other enumeration property does.
QString enumerationText(const QVariant& value)
{
    if (kindOf(value) == Kind::Boolean)
        return value.toBool() ? u"True"_s : u"False"_s;
    return value.toString();
}

}  // namespace

int variantOrder(const QVariant& left, const QVariant& right)
{
    const Kind a = kindOf(left);
    const Kind b = kindOf(right);
    if (a == Kind::Null || b == Kind::Null)
        return int(a != Kind::Null) - int(b != Kind::Null);
    if (a == Kind::Array || b == Kind::Array)
        throw invalidOperation();
    // Two texts, or a text and an unassigned value, compare as case-sensitive texts, so '10' <
    // '9'; '10' against the number 9 compares as numbers.
    if (isTextLike(a) && isTextLike(b))
        return sign(left.toString().compare(right.toString()));
    if ((a == Kind::Boolean && b == Kind::String) || (a == Kind::String && b == Kind::Boolean))
        return sign(enumerationText(left).compare(enumerationText(right)));
    if (a == Kind::Other || b == Kind::Other)
        return orderOther(left, right);
    if (a == Kind::Boolean && b == Kind::Boolean)
        return int(left.toBool()) - int(right.toBool());
    const Number x = toNumber(left);
    const Number y = toNumber(right);
    if (x.integral && y.integral)
        return (x.whole > y.whole) - (x.whole < y.whole);
    return (x.asReal() > y.asReal()) - (x.asReal() < y.asReal());
}

QVariant variantCompare(TRLCompareOp op, const QVariant& left, const QVariant& right)
{
    const int order = variantOrder(left, right);
    switch (op) {
    // Comparisons never give null: null = null is True and null = 0 is False.
    case TRLCompareOp::Equal: return order == 0;
    case TRLCompareOp::NotEqual: return order != 0;
    case TRLCompareOp::Greater: return order > 0;
    case TRLCompareOp::Less: return order < 0;
    case TRLCompareOp::GreaterEqual: return order >= 0;
    case TRLCompareOp::LessEqual: return order <= 0;
    }
    return {};
}

QVariant variantNegate(const QVariant& value)
{
    const Kind kind = kindOf(value);
    if (kind == Kind::Null)
        return nullValue();
    if (kind == Kind::Array)
        throw invalidOperation();
    const Number n = toNumber(value);
    if (n.integral && n.whole != INT64_MIN)
        return qlonglong(-n.whole);
    return realValue(-n.asReal());
}

QVariant variantNot(const QVariant& value)
{
    const Kind kind = kindOf(value);
    if (kind == Kind::Null)
        return nullValue();
    if (kind == Kind::Boolean)
        return !value.toBool();
    if (kind == Kind::Array)
        throw invalidOperation();
    // Non-booleans take the bitwise complement: not 0 is -1 and not 5 is -6.
    return qlonglong(~toInteger(value));
}

bool variantToBoolean(const QVariant& value)
{
    const Kind kind = kindOf(value);
    switch (kind) {
    case Kind::Unassigned: return false;
    case Kind::Boolean: return value.toBool();
    case Kind::String: {
        // "TRUE" or " false " is read by name, ignoring case. Any other text must read as a
        // number, with nonzero meaning true, and raises otherwise.
        const QString text = value.toString().trimmed();
        if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0)
            return false;
        return toNumber(value).asReal() != 0;
    }
    case Kind::Integer:
    case Kind::Real: return toNumber(value).asReal() != 0;
    case Kind::Null:
    case Kind::Array:
    case Kind::Other: break;
    }
    // Null, arrays and Other values raise here, so a null condition does not count as false.
    throw conversionError(kind, u"Boolean"_s);
}

}  // namespace rl
