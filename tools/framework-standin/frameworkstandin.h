#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class IBusQuery;
struct CANIPHeader;

// What the framework stand-in's services share: the datapoints and
// configuration sections they serve, the faults switched on per D-Bus method,
// and the record of the calls made.
class FrameworkStandIn
{
public:
    static constexpr const char *kDefaultErrorName = "nl.kvo.tavrino.FrameworkStandIn.Error";

    // How a method answers in place of its normal answer.
    struct Fault
    {
        enum Kind { ErrorReply, NoReply, Bytes } kind = ErrorReply;
        QString name;
        QString message;
        QByteArray bytes;
    };

    explicit FrameworkStandIn(IBusQuery *backend);

    bool storeValue(int line, int node, int index, int subIndex, const QByteArray &value);

    void setFault(const QString &method, const Fault &fault) { m_faults.insert(method, fault); }
    const Fault *fault(const QString &method) const;
    // Answers in version 1.8 headers instead of 2.0.
    void setVersion18(bool on) { m_version18 = on; }
    void clearFaults();

    // Configuration sections, held as the text the service answers with.
    void setSection(const QString &pluginName, const QString &path, const QString &text);
    void removeSection(const QString &pluginName, const QString &path);
    void removeSections(const QString &pluginName);
    // False when there is no such section.
    bool section(const QString &pluginName, const QString &path, QString *text) const;
    // A JSON object of plug-in names, each an object of section paths: an
    // object or array value is served as its JSON text, a string as it
    // stands. False when the file is not such an object.
    bool loadSections(const QByteArray &json);

    void record(const QString &method, const QStringList &arguments);
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // The answer to a CANIP datapoint request: the request's header with
    // function 1 and the value for a read, 5 for a write, 2 when the datapoint
    // cannot be read or written or the function is not served; a get-list is
    // answered by function 9 with the items of the datapoints held. Throws
    // CANIPHeaderError for a malformed request.
    QByteArray answerCanip(const QByteArray &request);

private:
    QByteArray answerGetList(const CANIPHeader &header, const QByteArray &request);

    IBusQuery *m_backend;
    QHash<QString, Fault> m_faults;
    QHash<QString, QHash<QString, QString>> m_sections; // plug-in name, path
    bool m_version18 = false;
    QStringList m_calls;
};
