#pragma once

#include <QObject>
#include <QString>

// One stage of a long operation on a progress screen: the stage's name, shown
// while the progress has not passed endPercentage, and a divider on the bar
// there (below 100).
class SectionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int endPercentage READ endPercentage WRITE setEndPercentage NOTIFY endPercentageChanged)
    Q_PROPERTY(QString stageName READ stageName WRITE setStageName NOTIFY stageNameChanged)

public:
    explicit SectionModel(QObject *parent = nullptr);
    ~SectionModel() override;

    int endPercentage() const { return m_endPercentage; }
    QString stageName() const { return m_stageName; }

signals:
    void endPercentageChanged(int endPercentage);
    void stageNameChanged(const QString &stageName);

public slots:
    void setEndPercentage(int endPercentage);
    void setStageName(const QString &stageName);

private:
    int m_endPercentage = 0;
    QString m_stageName;
};
