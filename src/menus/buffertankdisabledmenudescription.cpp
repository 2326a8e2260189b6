#include "menus/buffertankdisabledmenudescription.h"

BufferTankDisabledMenuDescription::BufferTankDisabledMenuDescription()
{
    setName(QStringLiteral("FG0501_B_01"));
    setScreenName(QStringLiteral("ListViewMenu"));
}
