#include "toolkit/dialog_shown.h"

#include <functional>

#include "toolkit/dialogs.h"
#include "toolkit_fixture.h"

namespace {

using DialogShownTest = ToolkitTest;

// Each dialog names itself while its loop waits for the player, and nothing is named once it
// has returned.
TEST_F(DialogShownTest, EachDialogNamesItselfWhileItWaits) {
  const struct {
    const char* name;
    DialogShown kind;
    std::function<void()> open;
  } dialogs[] = {
      {"question", DialogShown::Question,
       [] {
         AskDialog({1, {"Ano?"}});
       }},
      {"message", DialogShown::Message,
       [] {
         MessageDialog({1, {"Zprava."}});
       }},
      {"text input", DialogShown::TextInput, [] { InputDialog("Jmeno", 8, "", true); }},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    StartMachine(384 * 1024);
    auto seen = std::make_shared<DialogShown>(DialogShown::None);
    Host().At(20 * kMs, [seen] { *seen = dialogShown; });
    Key(30, kEnterKey);
    EXPECT_EQ(dialogShown, DialogShown::None);
    dialog.open();
    EXPECT_EQ(*seen, dialog.kind);
    EXPECT_EQ(dialogShown, DialogShown::None);
  }
}

// A dialog opened from another's loop names itself, and the outer one is named again after.
TEST_F(DialogShownTest, AnInnerDialogGivesTheNameBack) {
  auto seen = std::make_shared<DialogShown>(DialogShown::None);
  Host().At(20 * kMs, [seen] { *seen = dialogShown; });
  Key(30, kEnterKey);
  const DialogShownScope outer(DialogShown::TextInput);
  AskDialog({1, {"Ano?"}});
  EXPECT_EQ(*seen, DialogShown::Question);
  EXPECT_EQ(dialogShown, DialogShown::TextInput);
}

}  // namespace
