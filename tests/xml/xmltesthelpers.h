/*
 * Helpers for tests of the XML writer: they read and write whole files, load fixtures, call a
 * writer's slot by name and record Qt's log output for as long as an object lives.
 */
#ifndef XMLTESTHELPERS_H
#define XMLTESTHELPERS_H

#include <QByteArray>
#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "createmachinexml.h"

namespace xmltest {

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray fixture(const QString& name) { return fileBytes(QStringLiteral(BRIVOLTE_TEST_DATA "/") + name); }

// The body builders are private slots; tests reach them by name, as any
// caller of the object model could.
template <class T>
QByteArray body(const char* builder, T* object)
{
    // Q_ARG would pass on the literal text "T*", which names no real type, so the class name comes
    // from the meta object. The array must outlive the call, because QArgument keeps only the
    // pointer.
    const QByteArray typeName = QByteArray(T::staticMetaObject.className()) + '*';
    createmachinexml writer;
    QByteArray bytes;
    if (!QMetaObject::invokeMethod(&writer, builder, Qt::DirectConnection, Q_RETURN_ARG(QByteArray, bytes),
                                   QArgument<T*>(typeName.constData(), object)))
        qFatal("cannot invoke %s", builder);
    return bytes;
}

// Collects every log line while alive.
class LogCapture
{
public:
    LogCapture()
    {
        previous = qInstallMessageHandler(&LogCapture::handler);
        lines().clear();
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QString text() const { return lines().join(QLatin1Char('\n')); }
    QStringList all() const { return lines(); }

private:
    // Static because a Qt message handler is a plain function without an object. All captures
    // therefore share this list, and a new one empties it.
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler previous = nullptr;
};

}

#endif
