#include "DemoFolder.h"
#include "FakeStartUp.h"

#include "app/TelaPrincipal.h"
#include "common/RLError.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using rl::app::TForm1;

namespace {

const QString notFound = u"Pedido Não Encontrado!"_s;
const QString promptShown = u"Consignação|Informe o Numero:|"_s;

class FormCreate : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_demo = std::make_unique<rl::test::DemoFolder>(); }
    static void TearDownTestSuite() { s_demo.reset(); }

    // Runs FormCreate with this command line and prompt answer.
    void run(const QString& argument, const QString& promptAnswer = {})
    {
        fake.argument = argument;
        fake.promptAnswer = promptAnswer;
        form.reset();  // a form holds the process's one preview setup
        form = std::make_unique<TForm1>(s_demo->path(), fake.actions());
        form->FormCreate();
    }

    QString locatedOrder() const { return form->Pedidos->findField(u"CODIGO"_s)->asString(); }

    static std::unique_ptr<rl::test::DemoFolder> s_demo;
    rl::test::FakeStartUp fake;
    std::unique_ptr<TForm1> form;
};

std::unique_ptr<rl::test::DemoFolder> FormCreate::s_demo;

}  // namespace

TEST_F(FormCreate, ArgumentNamingAnOrderLocatesItWithoutPrompting)
{
    for (const QString& order : {u"123"_s, u"A1"_s, u"100"_s}) {
        fake = {};
        run(order);
        EXPECT_TRUE(fake.prompts.isEmpty());
        EXPECT_TRUE(fake.messages.isEmpty()) << order.toStdString();
        EXPECT_TRUE(fake.errors.isEmpty());
        EXPECT_EQ(fake.endRequests, 1);
        EXPECT_EQ(form->orderNumber(), order);
        EXPECT_EQ(locatedOrder(), order);
    }
}

// The number is matched as a whole, exactly as typed.
TEST_F(FormCreate, NumbersThatDoNotMatchExactlyAreNotFound)
{
    const QStringList numbers = {u" 123"_s, u"123 "_s, u"a1"_s, u"1230000"_s, u"0123"_s, u"999999"_s};
    for (const QString& number : numbers) {
        fake = {};
        run(number);
        EXPECT_EQ(fake.messages, QStringList{notFound}) << '"' << number.toStdString() << '"';
        EXPECT_TRUE(fake.prompts.isEmpty()) << "an argument is never followed by a prompt";
        EXPECT_EQ(fake.endRequests, 1);
        EXPECT_EQ(form->orderNumber(), number) << "kept as typed";
    }
}

TEST_F(FormCreate, WithoutArgumentThePromptGivesTheNumber)
{
    run({}, u"123"_s);
    EXPECT_EQ(fake.prompts, QStringList{promptShown});
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(locatedOrder(), u"123"_s);
    EXPECT_EQ(fake.endRequests, 1);

    fake = {};
    run({}, u"404"_s);
    EXPECT_EQ(fake.messages, QStringList{notFound});
}

TEST_F(FormCreate, PromptCancelledOrLeftEmptyEndsSilently)
{
    run({}, {});
    EXPECT_EQ(fake.prompts, QStringList{promptShown});
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.errors.isEmpty());
    EXPECT_EQ(fake.endRequests, 1);
    EXPECT_TRUE(form->orderNumber().isEmpty());
}

TEST_F(FormCreate, ErrorsAreReportedAndTheEndIsStillRequested)
{
    fake.argument.clear();
    form = std::make_unique<TForm1>(s_demo->path(), [&] {
        auto actions = fake.actions();
        actions.inputBox = [](const QString&, const QString&, const QString&) -> QString {
            throw rl::RLError(u"no display"_s);
        };
        return actions;
    }());
    form->FormCreate();
    EXPECT_EQ(fake.errors, QStringList{u"no display"_s});
    EXPECT_EQ(fake.endRequests, 1);

    fake = {};
    form.reset();
    form = std::make_unique<TForm1>(s_demo->path(), [&] {
        auto actions = fake.actions();
        actions.inputBox = [](const QString&, const QString&, const QString&) -> QString { throw rl::RLAbort(); };
        return actions;
    }());
    form->FormCreate();
    EXPECT_TRUE(fake.errors.isEmpty()) << "a cancelled step is not an error";
    EXPECT_EQ(fake.endRequests, 1);
}
