#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// An empty temporary folder that is the working folder for as long as this
// object lives; the one before comes back afterwards.
class TemporaryWorkingFolder
{
public:
    TemporaryWorkingFolder()
        : m_previous(QDir::currentPath())
    {
        m_entered = m_folder.isValid() && QDir::setCurrent(m_folder.path());
    }
    ~TemporaryWorkingFolder() { QDir::setCurrent(m_previous); }
    TemporaryWorkingFolder(const TemporaryWorkingFolder &) = delete;
    TemporaryWorkingFolder &operator=(const TemporaryWorkingFolder &) = delete;

    // False when the folder could not be made or entered.
    bool isValid() const { return m_entered; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_folder;
    bool m_entered = false;
};
