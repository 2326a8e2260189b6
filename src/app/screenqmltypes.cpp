/*
 * Holds a process-wide list of registration functions, each flagged once it has run, so
 * registerAll never runs one twice.
 */
#include "app/screenqmltypes.h"

#include <QVector>

namespace {

struct Registration
{
    void (*function)();
    bool done;
};

QVector<Registration> &registrations()
{
    static QVector<Registration> added;
    return added;
}

} // namespace

void ScreenQmlTypes::add(void (*registration)())
{
    if (!registration)
        return;
    for (const Registration &each : qAsConst(registrations())) {
        if (each.function == registration)
            return;
    }
    registrations().append({registration, false});
}

void ScreenQmlTypes::registerAll()
{
    // A registration may add further ones; they run in the same pass.
    for (int i = 0; i < registrations().size(); ++i) {
        if (registrations()[i].done)
            continue;
        // Marked before the call, so a registerAll made from inside the function skips it.
        registrations()[i].done = true;
        registrations()[i].function();
    }
}
