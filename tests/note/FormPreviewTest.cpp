/*
 * Drives the main form's startup with an order number as its argument and callbacks that collect
 * every message. The report's preview hook is replaced so that a preview records the report's name
 * and page count instead of opening a window. A found order is previewed with its two pages; a
 * missing one gives only the not-found message.
 */
#include "NoteFixture.h"

#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "pages/RLGraphicStorage.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

class FormPreview : public NoteTest {
protected:
    FormPreview()
    {
        // The hook is global, so the destructor clears it; otherwise a later test would call into
        // a destroyed fixture.
        reportHooks().openPreview = [this](TRLCustomReport& report) {
            previewed << report.Name();
            pagesShown = report.Pages()->PageCount();
        };
    }
    ~FormPreview() override { reportHooks().openPreview = nullptr; }

    void formCreate(const QString& argument)
    {
        app::StartUpActions actions;
        actions.orderArgument = [argument] { return argument; };
        actions.showMessage = [this](const QString& text) { messages << text; };
        actions.showError = [this](const QString& text) { messages << text; };
        // An empty action, so a request from the form to end has no effect in the test.
        actions.requestEnd = [] {};
        form = std::make_unique<app::TForm1>(demoPath(), actions);
        form->FormCreate();
    }

    std::unique_ptr<app::TForm1> form;
    QStringList previewed;
    QStringList messages;
    int pagesShown = 0;
};

}  // namespace

TEST_F(FormPreview, FoundOrderIsPreparedAndPreviewed)
{
    formCreate(u"151"_s);
    // Any message, error or not, fails this test and is printed one per line.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(previewed, QStringList{u"RLReport1"_s});
    EXPECT_EQ(pagesShown, 2);
}

TEST_F(FormPreview, MissingOrderIsNotPreviewed)
{
    formCreate(u"404"_s);
    EXPECT_EQ(messages, QStringList{u"Pedido Não Encontrado!"_s});
    EXPECT_TRUE(previewed.isEmpty());
}

}  // namespace rl::test
