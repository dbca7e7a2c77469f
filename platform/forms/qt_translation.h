// The toolkit's own texts (file dialogs, their columns and messages, context menus) in Japanese, as every
// other text of the program is.
#pragma once

class QCoreApplication;

namespace platform::forms {

// Loads the toolkit's Japanese translation (qtbase_ja.qm from the toolkit's translations folder) into the
// application, once: a second call finds it installed. False when the translation file is not there;
// the toolkit's texts then stay English and nothing else changes.
bool InstallJapaneseToolkitTexts(QCoreApplication& app);

}  // namespace platform::forms
