// Rewrites a large value in the standard defaults as fast as it can until killed; the
// crash-safety test kills it at random moments and then reads the file back.
#include <QCoreApplication>
#include <QTextStream>

#include "Platform/UserDefaults.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto &d = UserDefaults::standard();
    QTextStream out(stdout);
    for (qint64 i = 0;; ++i) {
        d.set(QStringLiteral("blob"), QString(200000, QChar(char16_t(u'a' + i % 26))));
        d.set(QStringLiteral("counter"), i);
        d.flush();
        if (i == 0) {
            out << "written\n";
            out.flush();
        }
    }
}
