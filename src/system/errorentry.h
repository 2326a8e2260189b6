#pragma once

#include "dictionary/datapointproperties.h"
#include "foundation/kvodate.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class ErrorTrendLogEntry;
class INode;

// One active or past error of a node, as the error popups, the error history
// and the status bar show it. Whoever creates an entry owns it; the node is
// not owned.
//
// Priorities: 0 lockout (E), 3 and 4 blocking (H), 6 and 7 attention (A);
// the others have no class letter. Code and group 255 mean no error.
class ErrorEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kvoErrorCode READ kvoErrorCode WRITE setKvoErrorCode NOTIFY kvoErrorCodeChanged)
    Q_PROPERTY(QString shortName READ shortName WRITE setShortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QDateTime timestamp READ timestamp WRITE setTimestamp NOTIFY timestampChanged)
    Q_PROPERTY(int errorCode READ errorCode WRITE setErrorCode NOTIFY errorCodeChanged)
    Q_PROPERTY(int errorGroup READ errorGroup WRITE setErrorGroup NOTIFY errorGroupChanged)
    Q_PROPERTY(int errorPriority READ errorPriority WRITE setErrorPriority NOTIFY errorPriorityChanged)
    Q_PROPERTY(int subIndex READ subIndex WRITE setSubIndex NOTIFY subIndexChanged)
    Q_PROPERTY(int occurenceCount READ occurenceCount WRITE setOccurenceCount NOTIFY occurenceCountChanged)
    // QML reads it as 0 or 1.
    Q_PROPERTY(int powerDownResetRequired READ powerDownResetRequiredAsInt WRITE setPowerDownResetRequiredAsInt
                   NOTIFY powerDownResetRequiredChanged)
public:
    static constexpr int NoError = 255;
    static constexpr int DefaultPriority = 7;

    ErrorEntry();
    // From raw history values: the code and group word holds the code in its
    // low byte and the group in its high byte; the priority and count word
    // the priority in its low byte and the occurrence count in its high byte.
    ErrorEntry(INode *node, quint8 subIndex, quint16 codeAndGroup, quint16 priorityAndCount,
               const KVODate &timestamp);
    // Copies every field, the node included, through the setters.
    ErrorEntry(const ErrorEntry &other);
    ErrorEntry &operator=(const ErrorEntry &other);
    ~ErrorEntry() override;

    QString shortName() const { return m_shortName; }
    QString description() const { return m_description; }
    QString icon() const { return m_icon; }
    QString deviceName() const { return m_deviceName; }
    QDateTime timestamp() const { return m_timestamp; }
    QString kvoErrorCode() const { return m_kvoErrorCode; }
    int errorCode() const { return m_errorCode; }
    int errorGroup() const { return m_errorGroup; }
    int errorPriority() const { return m_errorPriority; }
    int subIndex() const { return m_subIndex; }
    bool powerDownResetRequired() const { return m_powerDownResetRequired; }
    int occurenceCount() const { return m_occurenceCount; }
    INode *node() const { return m_node; }

    // Unlocks a lockout: only at priority 0 and with a node, sends command
    // 0x31/1 to the node and answers whether it was sent; false otherwise.
    Q_INVOKABLE bool resetError();
    // Back to the defaults without signals; the node stays.
    void clear();
    // The short name and the description of the entry's group and code in
    // the dictionary's current language.
    void retranslate();
    // Replaces the list's content (deleting what it held) with the decoded
    // trend log of this entry; empty when there is no node, no log or no
    // readable log. The caller owns the new entries.
    void getErrorTrendLog(QList<ErrorTrendLogEntry *> &entries);

    // "E.02.06": class letter by priority, then group and code, each at
    // least two digits.
    static QString codeText(int priority, int group, int code);

signals:
    void shortNameChanged(const QString &shortName);
    void descriptionChanged(const QString &description);
    void iconChanged(const QString &icon);
    void deviceNameChanged(const QString &deviceName);
    void timestampChanged(const QDateTime &timestamp);
    void kvoErrorCodeChanged(const QString &kvoErrorCode);
    void errorCodeChanged(int errorCode);
    void errorGroupChanged(int errorGroup);
    void errorPriorityChanged(int errorPriority);
    void subIndexChanged(int subIndex);
    void occurenceCountChanged(int occurenceCount);
    void powerDownResetRequiredChanged(bool powerDownResetRequired);

public slots:
    void setShortName(const QString &shortName);
    void setDescription(const QString &description);
    void setIcon(const QString &icon);
    void setDeviceName(const QString &deviceName);
    void setTimestamp(const QDateTime &timestamp);
    void setKvoErrorCode(const QString &kvoErrorCode);
    void setErrorCode(int errorCode);
    void setErrorGroup(int errorGroup);
    void setErrorPriority(int errorPriority);
    void setSubIndex(int subIndex);
    void setPowerDownResetRequired(bool powerDownResetRequired);
    void setNode(INode *node);
    void setOccurenceCount(int occurenceCount);

private:
    int powerDownResetRequiredAsInt() const { return m_powerDownResetRequired ? 1 : 0; }
    void setPowerDownResetRequiredAsInt(int value) { setPowerDownResetRequired(value != 0); }
    void assign(const ErrorEntry &other);

    QString m_shortName;
    QString m_description;
    QString m_icon;
    QString m_deviceName;
    QDateTime m_timestamp;
    QString m_kvoErrorCode;
    int m_errorCode = NoError;
    int m_errorGroup = NoError;
    int m_errorPriority = DefaultPriority;
    int m_subIndex = 0; // 1 = newest history entry; 0 = not from the history
    bool m_powerDownResetRequired = false;
    INode *m_node = nullptr;
    int m_occurenceCount = 0;
};

// Decodes a trend log (the process values stored with an error) by its
// layout, the node's menu-16 records: one entry per record, "name:" and
// "value unit", appended to the list; the caller owns them. A field the bytes
// do not wholly hold shows 0; a value outside its limits shows "--- ".
void decodeErrorTrendLog(const std::vector<DatapointProperties> &layout, const QByteArray &bytes,
                         QList<ErrorTrendLogEntry *> &entries);
