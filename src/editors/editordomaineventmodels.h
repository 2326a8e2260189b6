#pragma once

// Hands the domain-event interaction handler the maker of this layer's
// enumeration editor (the gas-type selection an appliance asks for). Run
// once before start-up.
void registerEditorDomainEventModels();
