#pragma once

#include <QVector>

class MenuDescription;

// Every menu description of the program, made anew, in the registry's order;
// the caller owns them.
QVector<MenuDescription *> createMenuDescriptionCatalogue();
// Hands the catalogue to the menu-description registry.
void registerMenuDescriptionCatalogue();
