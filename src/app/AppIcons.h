#pragma once
// Icons from the program's resources.

#include <QIcon>

namespace AppIcons {

// Icon 128: the program's own icon, in every size it has.
QIcon ApplicationIcon();
// The toolbar image of a command, or a null icon when it has none.
QIcon CommandIcon(int commandId);

}  // namespace AppIcons
