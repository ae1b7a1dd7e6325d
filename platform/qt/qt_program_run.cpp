/*
 * Runs a program to its end while events are still handled; false means it did not start.
 */
#include "platform/qt/qt_program_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace plat::qt {
bool QtProgramRunner::RunAndWait(const CString& program, const std::vector<CString>& args) {
  QStringList list;
  for (const CString& a : args) list << QString::fromUtf8(a.c_str());
  QProcess process;
  process.start(QString::fromUtf8(program.c_str()), list);
  if (!process.waitForStarted()) return false;
  while (!process.waitForFinished(100)) {
    // waitForFinished also returns false for a process that has already ended, not just on
    // timeout.
    if (process.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}
}  // namespace plat::qt
