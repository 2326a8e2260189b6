#pragma once

// Hands the domain-event interaction handler the makers of this layer's
// screen models it opens (service notification, load test, auto filling,
// gas calibration wizard). Run once before start-up.
void registerServiceDomainEventModels();
