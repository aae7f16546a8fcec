/*
 * Holds the program's own system texts as constant data, one entry for an id with its translations
 * side by side. Entries hands the array to SystemTextMaster, which searches it by id, picks the
 * column for a language and puts the Japanese text where a translation is null. Nothing is loaded
 * or built at run time, so the texts are there from the start. A new text needs its id in
 * SystemTextId as well as an entry here.
 */
#include "masterdata/text/system_text_table.h"

namespace varnex::SystemTextMaster {
namespace {

using enum SystemTextId;

// The columns are id, Japanese, traditional Chinese, simplified Chinese, Korean and English.
// Trailing columns may be left out; one in the middle needs nullptr to keep the later ones in
// place, as in Okay, where traditional Chinese then shows "OK". Adjacent literals join into one
// text, so a lost comma between two columns would merge two languages and shift the rest. The
// search takes the first match, so entries may stand in any order, but a second one for the same
// id would go unseen. Placeholders such as {0} and {size_mb} are returned unfilled, so
// translations have to keep them.
constexpr Entry kEntries[] = {
    {Error, "エラー", "錯誤", "错误"},
    {Retry, "リトライ", "重試", "重试"},
    {CantLoadAssetBundle,
     "リソースのロードに失敗しました。\n通信環境を確認してもう一度試してください。\n複数回発生する"
     "場合はお問い合わせください。",
     "資料讀取失敗。\n請確認網路連線環境再重試。\n若重覆發生此情形，請洽詢客服中心。",
     "资料读取失败。\n请确认网路连线环境再重试。\n若重覆发生此情形，请洽询客服中心。"},
    {ErrorCodeFormat, "エラーコード：{0}", "錯誤代碼：{0}", "错误代码：{0}"},
    {Check, "確認"},
    {Complete, "完了", "完成", "完成"},
    {Failed, "失敗"},
    {Okay, "OK", nullptr, "确定"},
    {Cancel, "キャンセル", "取消", "取消"},
    {TX_HOME_SAVE_LINK_NO_LOGIN00,
     "セーブデータ連携に必要な\nログイン("
     "GooglePlayゲームサービス）が確認できません。\n通信環境をご確認の上 "
     "以下の手順をお試しください。\n\n ・アプリをタスクキル\n "
     "・GooglePlayゲームサービスにログイン\n "
     "・アプリを起動\n\nネットワーク障害が発生している場合は\n公式Twitterにてアナウンスいたします。"
     "\n\n 公式Twitter : "
     "@varnex_"
     "game\n\n（注意）アプリの削除はしないでください。\nゲームの進行状態が消える可能性があります。",
     "無法確認GooglePlay遊戲服務的登入。\n請確認網路連線環境再重試。\n\n ・退出遊戲\n "
     "・登入GooglePlay遊戲服務\n "
     "・啟動遊戲\n\n若有發生連線異常的情況時，\n將會在官方粉絲團另行公告。（注意）請勿刪除遊戲。\n"
     "遊戲進度有可能會被清除。",
     "无法确认微博的登入。\n请确认网路连线环境再重试。\n\n ・退出游戏\n ・登入微博\n "
     "・启动游戏\n\n若有发生连线异常的情况时，\n将会在官方粉丝团另行公告。（注意）请勿删除游戏。\n"
     "游戏进度有可能会被清除。"},
    {TX_HOME_SAVE_LINK_NO_LOGIN01,
     "GooglePlayゲームサービスに\nログインしないまま\nゲームを開始しますか？\n\n<注意>"
     "\nGooglePlayゲームサービスに\nログインしない場合\n新規アカウントでゲームが開始します。",
     "不登入GooglePlay遊戲服務\n來進行遊戲嗎？\n\n<注意>"
     "\n不登入GooglePlay遊戲服務的話，\n將會以新帳號開始遊戲。",
     "不登入微博\n来进行游戏吗？\n\n<注意>\n不登入微博的话，\n将会以新帐号开始游戏。"},
    {TX_HOME_SAVE_LINK_NO_LOGIN02,
     "Google Play "
     "アカウントで\nログインしてゲームを開始しますか？\n\n<注意>"
     "\nログインせずにゲームを開始すると\n新規アカウントでゲームが開始します。",
     "使用Google "
     "Play帳號\n登入來進行遊戲嗎？\n\n<注意>\n若不作登入來進行遊戲的話，\n將會以新帳號開始遊戲。",
     "使用微博帐号\n登入来进行游戏吗？\n\n<注意>"
     "\n若不作登入来进行游戏的话，\n将会以新帐号开始游戏。"},
    {TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON00, "はい", "是", "是"},
    {TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON01, "いいえ", "否", "否"},
    {TX_HOME_SAVE_LINK_TITLE, "セーブデータ連携", "同步遊戲資料", "同步游戏资料"},
    {TX_HOME_SAVE_LINK_TEXT00, "セーブデータ連携をオススメします", "建議同步遊戲資料",
     "建议同步游戏资料"},
    {TX_HOME_SAVE_LINK_TEXT01,
     "ゲームのセーブデータを保護するために\nGoogleアカウントとの連携を推奨します",
     "為了保障遊戲資料的安全，\n建議與Google帳號同步",
     "为了保障游戏资料的安全，\n建议与微博帐号同步"},
    {TX_HOME_SAVE_LINK_TEXT02, "セーブデータ連携しました", "遊戲資料已同步完成",
     "游戏资料已同步完成"},
    {TX_HOME_SAVE_LINK_NA_TEXT00,
     "セーブデータ連携に失敗しました\n\nGooglePlayゲームサービスに\nログインしたうえで、\nアプリを"
     "タスクキルした後に\n通信環境の良い場所で再度お試しください\n\nGooglePlayゲームサービスに\nロ"
     "グインしない場合は、\nセーブデータ連携ができません",
     "同步遊戲資料失敗。\n\n請登入GooglePlay遊戲服務後，\n退出遊戲，\n並在良好的連線環境下重試。\n"
     "\n在沒有登入GooglePlay遊戲服務的情況下，\n將會無法同步遊戲資料。",
     "同步游戏资料失败。\n\n请登入微博后，\n退出游戏，\n并在良好的连线环境下重试。\n\n在没有登入微"
     "博的情况下，\n将会无法同步游戏资料。"},
    {TX_HOME_SAVE_LINK_NO_AUTHORITY00, "連絡先の権限が無いため\n連携できません。",
     "由於沒有存取的權限，\n無法完成同步。", "由于没有存取的权限，\n无法完成同步。"},
    {TX_HOME_SAVE_LINK_RESTORATION00,
     "すでにセーブデータ連携済みです。\n連携済みのセーブデータで遊ぶ場合は\n「復元する」を選択して"
     "ください。",
     "已完成遊戲資料的同步。\n要使用已同步的資料遊玩時，\n請選擇「回復」。",
     "已完成游戏资料的同步。\n要使用已同步的资料游玩时，\n请选择“回复”。"},
    {TX_HOME_SAVE_LINK_RESTORATION01,
     "＜注意＞\n「連携する」を選択した場合は\n以前のセーブデータは消去されます",
     "＜注意＞\n選擇「同步」後，\n之前的遊戲資料將會被刪除",
     "＜注意＞\n选择“同步”后，\n之前的游戏资料将会被删除"},
    {TX_HOME_SAVE_LINK_GUEST_NO_LOGIN00,
     "ログイン確認できません。\n以下の手順をお試しください。\n\n・ゲームをタスクキル\n・ゲームを起"
     "動",
     "無法確認登入狀態。\n請按照以下步驟進行重試。\n\n・退出遊戲\n・啟動遊戲",
     "无法确认登入状态。\n请按照以下步骤进行重试。\n\n・退出游戏\n・启动游戏"},
    {TX_HOME_OVERRIDE_WARNING,
     "すでに連携されたセーブデータが存在します。\n上書きしてもよろしいですか？",
     "發現已有同步的遊戲紀錄。\n是否選擇覆蓋？", "发现已有同步的游戏纪录。\n是否选择覆盖？"},
    {TX_HOME_SAVE_LINK_NO_LOGIN_TIMEOUT,
     "タイムアウトが発生しました\n\nGooglePlayゲームサービスに\nログインしたうえで、\nアプリをタス"
     "クキルした後に\n通信環境の良い場所で再度お試しください\n\n",
     "連線逾時。\n\n請登入GooglePlay遊戲服務後，\n退出遊戲，\n並在良好的連線環境下重試。\n\n",
     "连线逾时。\n\n请登入微博后，\n退出游戏，\n并在良好的连线环境下重试。\n\n"},
    {TX_HOME_SAVE_LINK_NO_LOGIN_CONNECTION_FAIL,
     "通信接続に失敗しました\n\nGooglePlayゲームサービスに\nログインしたうえで、\nアプリをタスクキ"
     "ルした後に\n通信環境の良い場所で再度お試しください\n\n",
     "連線失敗\n\n請登入GooglePlay遊戲服務後，\n退出遊戲，\n並在良好的連線環境下重試\n\n",
     "连线失败\n\n请登入微博后，\n退出游戏，\n并在良好的连线环境下重试\n\n"},
    {TX_HOME_SAVE_LINK_NO_LOGIN_AUTH_ERROR,
     "認証に失敗しました\n\nGooglePlayゲームサービスに\nログインしたうえで、\nアプリをタスクキルし"
     "た後に\n通信環境の良い場所で再度お試しください\n\n",
     "認證失敗\n\n請登入GooglePlay遊戲服務後，\n退出遊戲，\n並在良好的連線環境下重試\n\n",
     "认证失败\n\n请登入微博后，\n退出游戏，\n并在良好的连线环境下重试\n\n"},
    {TX_HOME_ACCOUNT_LINK_Q, "アカウント連携しますか?", "要執行帳號同步嗎？", "要执行帐号同步吗？"},
    {TX_HOME_ACCOUNT_LINK_PLAY, "アカウント連携をすると他の端末でも同じデータで遊べます",
     "同步帳號後在其他的裝置上也可以遊玩相同的遊戲資料",
     "同步帐号后在其他的装置上也可以游玩相同的游戏资料"},
    {TX_HOME_ACCOUNT_LINK_TITLE, "連携する", "同步", "同步", "連携", "連携"},
    {TX_HOME_ACCOUNT_RECOVER_TITLE, "復元", "回復", "回复"},
    {TX_HOME_ACCOUNT_OVERRID_Q,
     "すでにセーブデータ連携済みです。\n連携済みのセーブデータで遊ぶ場合は\n「復元する」を選択して"
     "ください。",
     "已完成遊戲資料的同步。\n要使用已同步的資料遊玩時，\n請選擇「回復」。",
     "已完成游戏资料的同步。\n要使用已同步的资料游玩时，\n请选择“回复”。"},
    {TX_SIGNUP_NAME_JP, "【星環演舞機構】", "【星環演武樞紐】", "【星环演武枢纽】"},
    {TX_SIGNUP_NAME_EN, "Vast ARena NEXus"},
    {TX_SIGNUP_RULE_BEGIN, "利用規約に同意いただいたうえで\r\nサービスを開始してください",
     "請先閱讀並同意使用條款後\r\n開始遊玩本遊戲", "请先阅读并同意使用条款后\r\n开始游玩本游戏"},
    {TX_SIGNUP_START, "同意して開始", "同意並開始", "同意并开始"},
    {TX_SIGNUP_RULE, "利用規約", "使用條款", "使用条款"},
    {TX_SIGNUP_MAKE_ACCOUNT, "アカウント作成", "建立帳號", "建立帐号"},
    {TX_SIGNUP_NAME_CHANGE, "■プレイヤー名の変更(全角８文字)", "■變更玩家名稱(全形８個字以內)",
     "■变更玩家名称(全形８个字以内)"},
    {TX_SIGNUP_ICON_CHANGE, "■アイコン変更", "■變更頭像", "■变更头像"},
    {TX_SIGNUP_RAMDOM_NAME, "ランダム入力", "隨機輸入", "随机输入"},
    {TX_SIGNUP_CAN_CHANGE_NAME, "プレイヤー名とアイコンは 後で変更できます",
     "玩家名與頭像之後可以變更", "玩家名与头像之后可以变更"},
    {TX_SIGNUP_TAP_INPUT, "タップして名前を入力...", "點擊輸入玩家名...", "点击输入玩家名..."},
    {TX_SIGNUP_OK, "OK"},
    {TX_SIGNUP_WELCOME, "ようこそ「#ヴァーネクス」へ", "歡迎來到「#VARNEX」",
     "欢迎来到“#星环演武”"},
    {TX_SIGNUP_DESCRIPTION,
     "#ヴァーネクスは スマホからアクセスできる\n【バトルコミュニケーションSNS】です",
     "#VARNEX是用智慧型裝置進行的\n【戰鬥交流社群】",
     "#VARNEX是用智慧型装置进行的\n【战斗交流社群】"},
    {TX_SIGNUP_NEXT, "次へ", "下一步", "下一步"},
    {TX_SIGNUP_BATTLE, "リアルタイム陣取りバトル", "陣地爭奪即時對戰", "阵地争夺即时对战"},
    {TX_SIGNUP_HAPPY_BATTLE,
     "#ヴァーネクス では 世界中のプレイヤーが\n【3vs3のチームバトル】を楽しんでいます",
     "在#VARNEX中 世界上的玩家們都可以享受\n【3對3的組隊對戰】",
     "在#星环演武中 世界上的玩家们都可以享受\n【3对3的组队对战】"},
    {TX_SIGNUP_FOLLOW, "フォロワーを増やそう", "關注其他玩家吧", "关注其他玩家吧"},
    {TX_SIGNUP_PLUS_FOLLOWER,
     "ランクアップ, 実況生放送, 初心者の質問に答える など\nSNSの世界で名を上げて "
     "フォロワーを増やしましょう",
     "透過提昇Rank、對戰直播、玩家交流等等\n提高自己的社群名聲來增加粉絲吧",
     "透过提升Rank、对战直播、玩家交流等等\n提高自己的社群名声来增加粉丝吧"},
    {TX_SIGNUP_GO, "スタート", "START", "开始"},
    {TX_DOWNLOADING, "データをダウンロードしています。", "正在下載資料", "正在下载数据..",
     "データをダウンロードしています", "データをダウンロードしています"},
    {TX_IN_CONNECTION, "通信中", "連線中", "连线中"},
    {TX_TUTORIAL_TITLE_MOVE_AND_ATTACK, "移動と攻撃", "移動與攻擊", "移动和攻击"},
    {TX_TUTORIAL_TITLE_LAND_KEY, "拠点", "能量塔", "据点"},
    {TX_TUTORIAL_BATTLE_OPERATION, "バトルでの操作", "戰鬥中的操作", "战斗中的操作"},
    {TX_TUTORIAL_TITLE, "チュートリアル", "新手教學", "新手教学"},
    {TX_USE_RULE, "利用規約", "使用條款", "使用条款"},
    {TX_INQUIRY_NO, "お問い合わせ番号", "客服號碼", "客服号码"},
    {TX_HOME_ACCOUNT_LINK_FACEBOOK, "Facebookでログイン", "使用Facebook登入", nullptr, nullptr,
     "Log in with Facebook"},
    {TX_HOME_ACCOUNT_UNLINK_FACEBOOK, "Facebookからログアウト", "從Facebook登出", nullptr, nullptr,
     "Log out"},
    {TX_HOME_FACEBOOK_LOGOUT_TEXT00, "Facebookからログアウトしますか？", "要從Facebook登出嗎？",
     "要从Facebook登出吗？"},
    {TX_HOME_FACEBOOK_LOGOUT_TEXT01,
     "<注意>\nFacebookからログアウトした場合は\nゲームからもログアウトします",
     "<注意>\n從Facebook登出後，\n遊戲也將會被登出",
     "<注意>\n从Facebook登出后，\n游戏也将会被登出"},
    {TX_HOME_FACEBOOK_LOGOUT_TEXT02, "Facebookからログアウトしました", "已從Facebook登出",
     "已从Facebook登出"},
    {TX_HOME_FACEBOOK_LOGOUT_TEXT03, "ログアウトに失敗しました", "登出失敗", "登出失败"},
    {TX_HOME_ASSETBUNDLE_ALLDOWNLOAD_DIALOG_TITLE, "ダウンロード確認", "確認下載", "确认下载"},
    {TX_HOME_ASSETBUNDLE_ALLDOWNLOAD_DIALOG_BODY,
     "{size_mb}MB以上のゲームデータをダウンロードします\nWI-FI環境でのダウンロードをおすすめします",
     "即將下載{size_mb}MB以上的遊戲資料\n建議在WI-FI的環境下下載"},
    {TX_SIGNUP_TAKEOVER, "引き継ぎコード入力", "輸入繼承碼", "输入继承码"},
    {TX_HOME_RESUME_FAILED,
     "認証に失敗しました\n\n改善されない場合、\nアプリをタスクキルした後に\n通信環境の良い場所で再"
     "度お試しください\n\n",
     "認證失敗\n\n如無法改善問題、\n請關閉遊戲進程後\n在良好的網絡環境下重新嘗試\n\n ", "", "", ""},
    {TX_NETWORK_URGENT_ERROR_CODE_LABEL, "エラーコード：{0}", "錯誤代碼：{0}", "错误代码：{0}"},
    {TX_NETWORK_URGENT_ERROR_MESSAGE_CONNECTING, "接続に失敗しました", "連線失敗", "连接失败"},
    {TX_NETWORK_URGENT_ERROR_MESSAGE_TIMEOUT, "接続がタイムアウトしました", "連線逾時", "连接超时"},
    {TX_NETWORK_URGENT_ERROR_MESSAGE_COMMON, "エラーが発生しました", "發生錯誤", "发生错误"},
    {TX_NETWORK_URGENT_ERROR_MESSAGE_IN_USE, "このアカウントは別の端末で使用中です",
     "此帳號正在其他裝置上使用", "此账号正在其他设备上使用"},
    {TX_NETWORK_URGENT_DIALOG_TITLE, "通信", "連線", "通信"},
    {TX_HOME_DATARESCUE_BUTTON_NAME, "データ復旧の\nお問い合わせ"},
    {TX_LOCAL_SERVER_STOPPED, "ローカルサーバーが停止しました", "本機伺服器已停止",
     "本机服务器已停止"},
    {TX_LOCAL_SERVER_STOPPED_ELSEWHERE, "別のウィンドウのローカルサーバーが停止しました",
     "另一個視窗的本機伺服器已停止", "另一个窗口的本机服务器已停止"},
    {TX_LOCAL_SERVER_START_FAILED, "ローカルサーバーを起動できませんでした：{0}",
     "無法啟動本機伺服器：{0}", "无法启动本机服务器：{0}"},
};

}  // namespace

// The span points into a constant array of static storage, and its texts are string literals, so
// both stay valid for the whole run and callers may keep the pointers. Its length follows the
// array, so a new entry needs no change here. Ids without an entry are simply absent: a caller
// that searches the span has to deal with finding nothing, as GetText does with its marker and
// FindText with an empty optional.
std::span<const Entry> Entries() { return kEntries; }

}  // namespace varnex::SystemTextMaster
