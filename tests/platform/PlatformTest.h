#pragma once

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "platform/SDKApiToolClass.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/config/AdSwitchConfig.h"
#include "platform/services/Reporting.h"
#include "platform/services/Services.h"
#include "standins/platform/StandIn.h"
#include "support/UiTest.h"

namespace vireo {

using Lines = List<std::string>;

class PlatformTest : public UiTest {
protected:
    /// What the boot does for the platform, and the time that the stand-ins take to answer.
    void StartServices() {
        AdSwitchConfig::Instance().LoadGameData();
        SDKApiToolClass::initAdSDK();
        OrvaneSdk::InitSDK();
        Service<Attribution>().Start();
        Pass(1);
    }

    /// The rest of each recorded call that begins with this word, such as "ads.load" or "plugin.level".
    static Lines Calls(const std::string& name) {
        Lines found;
        for (const std::string& call : StandIn::Calls()) {
            if (call == name) found.emplace_back();
            if (call.starts_with(name + " ")) found.push_back(call.substr(name.size() + 1));
        }
        return found;
    }

    /// One member of each of those calls' records.
    static Lines Members(const std::string& name, std::string_view member) {
        Lines values;
        for (const std::string& record : Calls(name)) values.push_back(Json::Parse(record)[member].AsString());
        return values;
    }
};

}  // namespace vireo
