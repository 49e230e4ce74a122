// The uninstaller: deletes the progress file after a yes/no question on the text screen.
#pragma once

void UninstallMain();
