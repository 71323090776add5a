/*
 * Chooses the privacy prompt's description, link and button texts in the language in use. The
 * first getInstance() call creates the object and runs init(), which looks the language up in a
 * constant table and copies the matching row into static strings. Those strings start out in
 * English, so they hold usable texts before an instance exists. The choice is made once per
 * instance: a later language change shows only after forget() and a new getInstance() call.
 */
#include "sdk/core/KorvathLanguage.h"

#include <new>

#include "engine/Application.h"
#include "sdk/core/KorvathSystem.h"

namespace {

// One language's row of texts. The pointers refer to string literals, which live as long as the
// process, so nothing here is freed.
struct Texts {
    engine::LanguageType language;
    const char* description;
    const char* link;
    const char* button;
};

// Stands outside kTexts because it is the fallback: init() starts from it, and the static strings
// are set from it at start-up and in forget().
const Texts kEnglish = {engine::LanguageType::ENGLISH,
                        "To continue, you need to confirm that you have read and agree to our Privacy Policy",
                        "Privacy Policy", "Accept"};

using L = engine::LanguageType;

// Dutch, Norwegian and every language not listed take the English texts.
const Texts kTexts[] = {
    {L::CHINESE, "要继续游戏，您需要确认您已经阅读并且同意我们的《隐私政策》", "隐私政策", "接受"},
    {L::FRENCH,
     "Pour continuer, vous devez confirmer que vous avez lu et accepté notre Politique de confidentialité",
     "Politique de confidentialité", "Acceptez"},
    {L::ITALIAN,
     "Per continuare, è necessario confermare di aver letto e accettato la nostra Informativa sulla privacy",
     "Informativa sulla privacy", "accettare"},
    {L::GERMAN,
     "Um fortzufahren, müssen Sie bestätigen, dass Sie unsere Datenschutzrichtlinie gelesen haben und ihr "
     "zustimmen",
     "Datenschutz-Bestimmungen", "Akzeptieren"},
    {L::SPANISH, "Para continuar, debe confirmar que ha leído y acepta nuestra Política de privacidad",
     "Política de privacidad", "Aceptar"},
    {L::RUSSIAN,
     "Чтобы продолжить, вам необходимо подтвердить, что вы прочитали и согласны с нашей Политикой "
     "конфиденциальности",
     "политика конфиденциальности", "принимать"},
    {L::KOREAN, "계속하려면 개인 정보 보호 정책을 읽고 동의했는지 확인해야합니다.", "개인 정보 보호 정책",
     "동의"},
    {L::JAPANESE,
     "続行するには、あなたが私たちのプライバシーポリシーを読み、同意したことを確認する必要があります",
     "プライバシーポリシー", "同意する"},
    {L::HUNGARIAN,
     "A folytatáshoz meg kell erősítenie, hogy elolvastad és elfogadtad az adatvédelmi irányelveinket",
     "Adatvédelmi irányelvek", "elfogad"},
    {L::PORTUGUESE,
     "Para continuar, você precisa confirmar que leu e concorda com nossa Política de Privacidade",
     "Política de Privacidade", "Aceitar"},
    {L::ARABIC, "للمتابعة ، تحتاج إلى تأكيد أنك قد قرأت سياسة الخصوصية الخاصة بنا وتوافق عليها",
     "سياسة الخصوصية", "قبول"},
    {L::POLISH,
     "Aby kontynuować, musisz potwierdzić, że przeczytałeś i akceptujesz naszą Politykę prywatności",
     "Polityka prywatności", "Akceptuj"},
    {L::TURKISH, "Devam etmek için Gizlilik Politikamızı okuduğunuzu ve kabul ettiğinizi onaylamanız gerekir",
     "Gizlilik Politikası", "Kabul etmek"},
    {L::UKRAINIAN,
     "Щоб продовжити, потрібно підтвердити, що прочитали та погоджуєтеся з нашою Політикою конфіденційності",
     "Політика конфіденційності", "Прийміть"},
    {L::ROMANIAN,
     "Pentru a continua, trebuie să confirmați că ați citit și sunteți de acord cu Politica de "
     "confidențialitate",
     "Politica de confidentialitate", "Accept"},
    {L::BULGARIAN,
     "За да продължите, трябва да потвърдите, че сте прочели и приемете нашата Декларация за поверителност",
     "Правила за поверителност", "приемам"},
    {L::THAI, "หากต้องการดำเนินการต่อคุณต้องยืนยันว่าคุณได้อ่านและยอมรับนโยบายส่วนบุคคลของเราแล้ว", "นโยบายส่วนบุคคล",
     "ยอมรับ"},
    {L::HINDI,
     "जारी रखने के लिए, आपको यह पुष्टि करने की आवश्यकता है कि आपने हमारी गोपनीयता नीति को पढ़ लिया है और उससे "
     "सहमत हूं",
     "गोपनीयता नीति", "स्वीकार करना"},
    {L::MALAY,
     "Untuk meneruskan, anda perlu mengesahkan bahawa anda telah membaca dan bersetuju dengan Dasar Privasi "
     "kami",
     "Dasar Privasi", "Terima"},
    {L::INDONESIAN,
     "Untuk melanjutkan, Anda perlu mengonfirmasi bahwa Anda telah membaca dan menyetujui Kebijakan Privasi "
     "kami",
     "Kebijakan Privasi", "Terima"},
    {L::VIETNAMESE,
     "Để tiếp tục, bạn cần xác nhận rằng bạn đã đọc và đồng ý với Chính sách bảo mật của chúng tôi",
     "Chính sách bảo mật", "Chấp nhận"},
    {L::TAGALOG,
     "Upang magpatuloy, kailangan mong kumpirmahin na iyong nabasa at sumang-ayon sa aming Patakaran sa "
     "Pagkapribado",
     "Patakaran sa Pagkapribado", "Tanggapin"},
};

// While there is no application object, the device's language code is mapped to a LanguageType
// instead, so init() gets a language either way.
engine::LanguageType currentLanguage() {
    engine::Application* application = engine::Application::getInstance();
    return application ? application->getCurrentLanguage()
                       : engine::Application::languageForCode(engine::Application::deviceLanguageCode());
}

} // namespace

std::string KorvathLanguage::_privacyDes = kEnglish.description;
std::string KorvathLanguage::_privacyLink = kEnglish.link;
std::string KorvathLanguage::_privacyButton = kEnglish.button;
KorvathLanguage* KorvathLanguage::_instance = nullptr;

// Returns null if the allocation fails; _instance then stays null and the next call tries again.
KorvathLanguage* KorvathLanguage::getInstance() {
    if (!_instance) {
        // Runs with each attempt to create the instance, so again after forget().
        KorvathSystem::seedLrand48();
        _instance = new (std::nothrow) KorvathLanguage(); // lives as long as the process
        if (_instance) _instance->init();
    }
    return _instance;
}

void KorvathLanguage::init() {
    const engine::LanguageType language = currentLanguage();
    // Without a match this pointer stays as it is: French ends with the button "Acceptez", while
    // Dutch has no row and keeps "Accept".
    const Texts* chosen = &kEnglish;
    // The loop does not stop at a match, so a second row for the same language would win over the
    // first. Each listed language has one row.
    for (const Texts& texts : kTexts)
        if (texts.language == language) chosen = &texts;
    _privacyDes = chosen->description;
    _privacyLink = chosen->link;
    _privacyButton = chosen->button;
}

// Pointers handed out earlier by getInstance() are invalid after this call. Deleting a null
// _instance does nothing, so it may run before the first getInstance() or twice in a row.
void KorvathLanguage::forget() {
    delete _instance;
    _instance = nullptr;
    // The strings are static and outlive the instance; without this reset they would keep the last
    // chosen language until the next init().
    _privacyDes = kEnglish.description;
    _privacyLink = kEnglish.link;
    _privacyButton = kEnglish.button;
}
