// The pictures of the manuals: the program's own window on the example
// project, drawn offscreen as the person sees it, at the stages a design
// goes through, and the dialogs the manuals explain.
#pragma once

#include <QImage>
#include <QString>

#include <map>

namespace plat::qt {
class Backend;
}

namespace manualgen {

// The pictures by the names the manuals' sources use. The program runs on
// the project file, in the windows of the backend, with its settings and
// user data in scratchFolder. Empty when the program cannot start on it.
std::map<QString, QImage> TakeManualPictures(plat::qt::Backend& backend, const QString& project,
                                             const QString& scratchFolder);

}  // namespace manualgen
