/*
 * Fills a column of text fields with device facts when its action is triggered. It reads the facts
 * once, builds one labelled string per field and copies them across by index, so the order of the
 * strings decides which field shows what.
 */
#include "engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace vireo {

/// A developer's panel that lists what the device reports about itself.
class GetDeviceInfo : public Component {
    COMPONENT(GetDeviceInfo, Component, texts)
    ACTIONS(GetDeviceInfo, &GetDeviceInfo::GetDeviceInformation)

    static constexpr int kLines = 16;

    void GetDeviceInformation() {
        const DeviceFacts facts = Service<Device>().Facts();
        // The strings and `texts` share `kLines` and match by position: a further fact needs a
        // string here, a larger `kLines` and one more linked field.
        const Array<std::string, kLines> lines{
            "设备模型：" + facts.model,
            "设备名称：" + facts.name,
            "设备类型：" + facts.type,
            "设备唯一标识符：" + Service<Device>().UniqueId(),
            "是否支持纹理复制：" + facts.copyTextureSupport,
            fmt::format("显卡ID：{}", facts.graphicsId),
            "显卡名称：" + facts.graphicsName,
            "显卡类型：" + facts.graphicsApi,
            "显卡供应商：" + facts.graphicsVendor,
            fmt::format("显卡供应商ID：{}", facts.graphicsVendorId),
            "显卡版本号：" + facts.graphicsVersion,
            fmt::format("显存大小（单位：MB）：{}", facts.graphicsMegabytes),
            fmt::format("是否支持多线程渲染：{}", facts.threadedRendering ? "True" : "False"),
            fmt::format("支持的渲染目标数量：{}", facts.renderTargets),
            fmt::format("系统内存大小（单位：MB）：{}", facts.memoryMegabytes),
            "操作系统：" + facts.operatingSystem,
        };
        for (int i = 0; i < kLines; ++i) texts[i]->SetText(lines[i]);
    }

    Array<Ref<Text>, kLines> texts;
};
DEFINE_COMPONENT(GetDeviceInfo)

}  // namespace vireo
