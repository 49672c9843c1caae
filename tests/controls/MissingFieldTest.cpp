/*
 * Checks that a text, memo and picture control bound to a field the data set lacks each stop
 * printing with an RLError. The message is built from the not-found text, the control's object
 * name and the field name. Each case builds its control through the bound() factory and prints it
 * with the fixture's report.
 */
#include "ControlsFixture.h"
#include "MemoryDataSet.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/controls/RLDBImage.h"
#include "engine/controls/RLDBMemo.h"
#include "engine/controls/RLDBText.h"

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

class MissingFieldTest : public test::ControlsTest {
protected:
    // The data set has one field, FONE, and the source points at it, so binding to NOPE can only
    // fail at lookup.
    MissingFieldTest() : table({u"FONE"_s}) { source.setDataSet(&table); }

    // Returns a factory that builds a control of the given type under the report, names it, and
    // binds it to the source and to the absent field NOPE.
    template <class Control>
    static std::function<std::unique_ptr<TRLCustomControl>(TRLCustomControl&, platform::TDataSource&)> bound(
        const QString& name)
    {
        return [name](TRLCustomControl& report, platform::TDataSource& source) {
            auto control = std::make_unique<Control>(&report);
            control->setObjectName(name);
            control->SetParentControl(&report);
            control->SetDataSource(&source);
            control->SetDataField(u"NOPE"_s);
            return control;
        };
    }

    test::MemoryDataSet table;
    platform::TDataSource source;
};

// The field is set outside preparation, so the lookup happens when the
// control prints.
TEST_F(MissingFieldTest, EveryDataBoundControlEndsThePrintWithTheFieldsName)
{
    // One record is present, so the data set is not at its end and only the field name can fail.
    table.rows = {{{u"55551234"_s, u"5555-1234"_s, {}}}};
    const struct {
        const char* kind;
        std::function<std::unique_ptr<TRLCustomControl>(TRLCustomControl&, platform::TDataSource&)> make;
        QString name;
    } cases[] = {
        {"data text", bound<TRLDBText>(u"RLDBText1"_s), u"RLDBText1"_s},
        {"data memo", bound<TRLDBMemo>(u"RLDBMemo1"_s), u"RLDBMemo1"_s},
        {"data picture", bound<TRLDBImage>(u"RLDBImage1"_s), u"RLDBImage1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Stays empty if print() does not throw, which makes the comparison below fail.
        QString message;
        report.state = rsIdle;
        const auto control = c.make(report, source);
        // The control is built while idle and printed while preparing.
        report.state = rsPreparing;
        try {
            print(*control);
        } catch (const RLError& e) {
            message = e.message();
        }
        // For RLDBText1 this is MsgNotFound followed by ": RLDBText1.DataField \"NOPE\"".
        EXPECT_EQ(message, msg().MsgNotFound + u": "_s + c.name + u".DataField \"NOPE\""_s);
    }
}

}  // namespace
}  // namespace rl
