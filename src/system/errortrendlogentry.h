#pragma once

#include <QObject>
#include <QString>

// One line of an error's trend log: the value's name and its text with unit.
// Owned by the list that receives it.
class ErrorTrendLogEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
public:
    ErrorTrendLogEntry(const QString &name = QString(), const QString &value = QString());
    ~ErrorTrendLogEntry() override;

    QString name() const { return m_name; }
    QString value() const { return m_value; }

signals:
    void nameChanged(const QString &name);
    void valueChanged(const QString &value);

public slots:
    void setName(const QString &name);
    void setValue(const QString &value);

private:
    QString m_name;
    QString m_value;
};
