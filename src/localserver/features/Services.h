#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

/// The small remote procedures: time, region, versions, referrals, promo codes and analytics.
void AddServiceRoutes(Routes& routes);

}  // namespace gb::server
