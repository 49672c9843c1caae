#pragma once

#include "parser/RLParserTypes.h"
#include "parser/RLParserValues.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace rl {

class TRLParserNode;

// Params holds the call's arguments as a list, or is unassigned without any.
using TRLParserOnIdentifierEvent = std::function<void(QObject* sender, const QString& identifier,
                                                      const QVariant& params, QVariant& result)>;
using TRLParserOnTokenEvent = std::function<void(QObject* sender, QString& token, TRLParserTokenKind& kind)>;
// When set, an evaluation error goes here instead of leaving the evaluation;
// result is what the evaluation then gives.
using TRLParserOnException = std::function<void(QObject* sender, RLError& error, QVariant& result)>;

// What a report lends its parser: names of its data fields, its components
// by name or friendly name, and reading and writing their properties. The
// hooks are used only while their owner lives.
struct TRLParserHooks {
    QPointer<QObject> owner;
    // An unassigned result means "not mine".
    std::function<QVariant(const QString& identifier, const QVariant& params)> identifier;
    std::function<void(QString& token, TRLParserTokenKind& kind)> token;
    std::function<QObject*(QObject* current, const QString& name)> findComponent;
    std::function<QVariant(QObject* object, const QString& property)> getProperty;
    // True when the value was taken.
    std::function<bool(QObject* object, const QString& property, const QVariant& value)> setProperty;
};

// Evaluates formulas: arithmetic, comparison and logic over numbers, texts
// and booleans; names resolved by the events, the parser's variables, the
// built-in names, the report's hooks and the published properties of
// components; assignments, calls, if and blocks.
class TRLExpressionParser : public QObject {
    Q_OBJECT
public:
    explicit TRLExpressionParser(QObject* owner = nullptr);
    ~TRLExpressionParser() override;

    QString Expression() const { return m_expression; }
    // A different text drops the tree parsed from the previous one.
    void SetExpression(const QString& value);
    // The value of Expression, parsed once and evaluated on every call.
    QVariant ExpressionValue();

    TRLParserOptions Options() const { return m_options; }
    void SetOptions(TRLParserOptions value) { m_options = value; }

    TRLParserOnIdentifierEvent OnIdentifier;
    TRLParserOnIdentifierEvent OnUnknown;
    TRLParserOnTokenEvent OnToken;
    TRLParserOnException OnException;

    const TRLParserHooks& Hooks() const { return m_hooks; }
    void SetHooks(TRLParserHooks hooks) { m_hooks = std::move(hooks); }

    // Parses text, evaluates it and drops the tree; unassigned for an empty
    // text. Parse errors always leave; evaluation errors go to OnException
    // when it is set.
    QVariant Evaluate(const QString& text);

    TRLParserValueList& Values() { return m_values; }

    // Used by the evaluation.
    QVariant ResolveName(const QString& name, const QVariant& params);
    void AssignName(const QString& name, const QVariant& value);

private:
    std::unique_ptr<TRLParserNode> parse(const QString& text);
    QVariant evaluateTree(const TRLParserNode* tree);
    bool hooksLive() const { return !m_hooks.owner.isNull(); }
    const TRLParserHooks& liveHooks() const;

    QString m_expression;
    std::unique_ptr<TRLParserNode> m_expressionTree;
    TRLParserOptions m_options = poScanComponents;
    TRLParserHooks m_hooks;
    TRLParserValueList m_values;
};

}  // namespace rl
