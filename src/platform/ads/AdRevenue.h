#pragma once

#include "platform/services/AdNetwork.h"

/// The three reports of a paid impression.
namespace vireo::AdRevenue {

void ReportImpression(const AdNotice& paid);
/// Also counts the impression for today.
void ReportEcpm(const AdNotice& paid);
/// Adds the revenue up, across launches, and reports it whenever it reaches a cent.
void ReportTotal(const AdNotice& paid);

}  // namespace vireo::AdRevenue
