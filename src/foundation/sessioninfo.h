#pragma once

#include <QHash>
#include <QString>

// The five fields of the session record, in the record's order.
struct SessionRecord
{
    QString text1;
    QString text2;
    int number1 = 0;
    QString text3;
    int number2 = 0;
};

// The process-wide session object: named session texts, the session record
// and the switch that turns unit conversion on. Nothing in the system turns
// the conversion on, so values are shown in the device's units.
class SessionInfo
{
public:
    // Created on first use and kept until the process ends.
    static SessionInfo *instance();
    virtual ~SessionInfo();

    SessionInfo(const SessionInfo &) = delete;
    SessionInfo &operator=(const SessionInfo &) = delete;

    bool contains(const QString &key) const { return m_values.contains(key); }
    // Empty when absent.
    QString value(const QString &key) const { return m_values.value(key); }
    void insert(const QString &key, const QString &value) { m_values.insert(key, value); }
    // The value (empty when absent), which is removed.
    QString take(const QString &key) { return m_values.take(key); }
    void remove(const QString &key) { m_values.remove(key); }
    void clear() { m_values.clear(); }

    SessionRecord getSessionRecord() const;
    void setSessionRecord(const SessionRecord &record);

    bool isUnitConversionActive() const { return m_unitConversionActive; }
    void setUnitConversionActiveForTesting(bool active) { m_unitConversionActive = active; }

private:
    SessionInfo() = default;

    QString m_firstText;
    QString m_secondText;
    int m_firstNumber = 0;
    int m_secondNumber = 0;
    QString m_thirdText;
    bool m_unitConversionActive = false;
    QHash<QString, QString> m_values;
};
