#pragma once

#include <QByteArray>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CANIPRouterProducerAdaptor;

// The framework side of a plug-in, for a concrete plug-in to derive from.
// Through its CANIPRouterProducerAdaptor it tells the framework's CANIP router
// which messages the plug-in wants (its CANIP filter) and hands the messages
// and events the router brings to the plug-in's HandleCANIP and HandleEvent.
class CController : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    CController();
    ~CController() override;

    // The plug-in's answer to a CANIP message the router hands to it.
    virtual QByteArray HandleCANIP(const QString &sender, const QByteArray &handle, int auth,
                                   const QByteArray &payload) = 0;
    // The plug-in's answer to an event the router hands to it.
    virtual QByteArray HandleEvent(const QString &event, const QByteArray &payload) = 0;

    // The CANIP filter. The forms with a result return the function filter
    // and are what the router is answered with; the others are kept for
    // callers of the older interface.
    Q_INVOKABLE void GetCANIPRegistration(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                          QList<int> &rObjectFilter, QStringList &rEventFilter,
                                          QString &rQosQueueName);
    Q_INVOKABLE void GetCANIPRegistrationWithPriority(QList<int> &rFunctionFilter, QList<int> &rNodeFilter,
                                                      QList<int> &rObjectFilter, QStringList &rEventFilter,
                                                      QString &rQosQueueName, int &rPriority);
    Q_INVOKABLE QList<int> GetCANIPRegistration(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                                QStringList &rEventFilter, QString &rQosQueueName);
    Q_INVOKABLE QList<int> GetCANIPRegistrationWithPriority(QList<int> &rNodeFilter, QList<int> &rObjectFilter,
                                                            QStringList &rEventFilter, QString &rQosQueueName,
                                                            int &rPriority);
    Q_INVOKABLE QByteArray OnProcessEvent(const QString &event, const QByteArray &payload);
    Q_INVOKABLE QByteArray OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth,
                                          const QByteArray &payload);

private:
    QPointer<CANIPRouterProducerAdaptor> m_producerAdaptor;
    QList<int> m_functionFilter;
    QList<int> m_nodeFilter;
    QList<int> m_objectFilter;
    // Until a filter has been read: no codes, one empty event name, a queue
    // name of the one character 0xFF and priority 255.
    QStringList m_eventFilter {QString()};
    QString m_qosQueueName {QChar(0xFF)};
    int m_priority = 255;
};
