#pragma once

#include "bus/isubscriptiononchangebundler.h"
#include "bus/isubscriptiononchangeexecutioner.h"

#include <QPointer>

#include <mutex>

// Counts the living tokens: the first one activates the executioner, the last
// one released deactivates it, and a subscription that ends while tokens
// remain is set up again.
class SubscriptionOnChangeBundler : public ISubscriptionOnChangeBundler
{
    Q_OBJECT
public:
    // The executioner is not owned and is left as it is on destruction; once
    // it is destroyed the bundler no longer calls it.
    explicit SubscriptionOnChangeBundler(ISubscriptionOnChangeExecutioner *executioner, QObject *parent = nullptr);

    std::shared_ptr<SubscriptionOnchangeToken> subscribe() override;
    void unsubscribe() override;

public slots:
    void onActivate();
    void onDeactivate();
    void onUpdate(QByteArray data);

private:
    int m_tokenCount = 0;
    QPointer<ISubscriptionOnChangeExecutioner> m_executioner;
    std::mutex m_mutex;
};
