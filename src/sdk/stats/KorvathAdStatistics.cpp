/*
 * Sends three ad reports over HTTP and uses the replies to decide what counts as reported. A shown
 * ad raises the stored count of its day, may trigger the report for the last unreported day, and
 * then sends its own position label. The VIP report goes its own way, guarded by a stored flag and
 * a click threshold. The stored marks move inside the reply callbacks, so a lost reply leaves a
 * report due.
 */
#include "sdk/stats/KorvathAdStatistics.h"

#include <new>

#include <json11.hpp>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNet.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/NetAct.h"

namespace {

const int kRetries = 1;
const int kRetryDelaySeconds = 5;
// The VIP report goes once the total interstitial clicks pass this.
const int kVipClicks = 9;

// The gateway's "accepted" for the position and daily reports.
bool isAccepted(const std::string& reply) {
    // The whole reply has to be this one character; an empty or longer text counts as refused.
    return reply == "1";
}

} // namespace

KorvathAdStatistics* KorvathAdStatistics::_instance = nullptr;

KorvathAdStatistics* KorvathAdStatistics::getInstance() {
    if (!_instance) _instance = new (std::nothrow) KorvathAdStatistics(); // lives as long as the process
    return _instance;
}

void KorvathAdStatistics::forget() {
    delete _instance;
    _instance = nullptr;
}

void KorvathAdStatistics::sendAdPositionShow(const std::string& position) {
    // While closed, shows are not counted either, so days before opening have no count from here.
    if (!_open) return;
    const std::string package = KorvathPlatform::getPackageName();
    const int day = KorvathTool::getIntervalDayForFirstLaunch();
    KorvathFile* file = KorvathFile::getInstance();
    const int count = file->getAdShowForDay(day) + 1;
    file->setAdShowForDay(day, count);
    const int last = file->getLastSendAdShowDay();
    KorvathTool::AdLog("【AdShow】游戏第%d天,广告展示%d次,上次发送数据第%d天", day, count, last);

    // 0 means no day has been recorded yet. There is no earlier day to report, so the mark moves
    // to today without a request.
    if (last == 0) {
        KorvathTool::AdLog("不需要发送数据：第一天不发送数据");
        file->setLastSendAdShowDay(day);
    } else if (last == day) {
        KorvathTool::AdLog("不需要发送数据：当前天之发送上一天数据");
    } else {
        // With last = 3 and day = 5, the count of day 3 goes out and the mark becomes 5 once
        // accepted. Until then it stays at 3, and the next show tries again.
        sendDayShows(last, day);
    }

    // A new position starts from 0, so its labels run "name_1", "name_2" and so on. The number
    // goes up before sending and is not taken back on failure.
    const int shown = ++_positionShows[position];
    const std::string label = position + "_" + std::to_string(shown);
    KorvathTool::AdLog("【AdShow】发送广告位置%s", label.c_str());
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_AD_POSITION, "packname=" + package + "&pos=" + label,
        [label](const std::string& reply) {
            if (isAccepted(reply)) KorvathTool::AdLog("【AdShow】发送广告位置%s成功", label.c_str());
        },
        kRetries, kRetryDelaySeconds);
}

void KorvathAdStatistics::sendDayShows(int last, int day) {
    const int times = KorvathFile::getInstance()->getAdShowForDay(last);
    KorvathTool::AdLog("【AdShow】发送每天广告展示数据,第%d天，广告展示数：%d", last, times);
    const std::string data = "packname=" + KorvathPlatform::getPackageName() +
                             "&times=" + std::to_string(times) + "&spareDay=" + std::to_string(last);
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_AD_SHOW_DAY, data,
        [last, day](const std::string& reply) {
            if (!isAccepted(reply)) return;
            KorvathTool::AdLog("【AdShow】每天广告展示数据发送成功,上次发送数据天数变化%d=>%d", last, day);
            KorvathFile::getInstance()->setLastSendAdShowDay(day);
        },
        kRetries, kRetryDelaySeconds);
}

// Works without the opened switch. The stored flag stops further reports after an accepted one,
// and with a limit of 9 the tenth click is the first that sends.
void KorvathAdStatistics::sendAdVipUser() {
    KorvathFile* file = KorvathFile::getInstance();
    if (file->getAdVipUserSend() || file->getTotalInterstitialAdClickNum() <= kVipClicks) return;
    const std::string json = json11::Json(json11::Json::object{{"gghm", file->getDeviceId()},
                                                               {"pn", KorvathPlatform::getPackageName()}})
                                 .dump();
    KorvathTool::AdLog("sendAdVipUser_data_decrypt:%s", json.c_str());
    const std::string data = KorvathTool::getInstance()->encrypt(json);
    KorvathTool::AdLog("sendAdVipUser_data_encrypt:%s", data.c_str());
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_AD_VIP_USER, data,
        [](const std::string& reply) {
            KorvathTool::AdLog("responseStr:%s", reply.c_str());
            std::string error;
            const json11::Json parsed = json11::Json::parse(reply, error);
            // A reply that is not a JSON object gives a null value here, which fails the number
            // check below, so the flag stays unset and the report remains due.
            const json11::Json& status = parsed["status"];
            if (status.is_number() && status.number_value() == 1)
                KorvathFile::getInstance()->setAdVipUserSend();
        },
        kRetries, kRetryDelaySeconds);
}
