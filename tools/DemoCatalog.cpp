// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoCatalog.h"

#include <set>

#include "DemoRandom.h"

namespace {

using Words = std::vector<std::string>;

// Single-character surnames come first and two-character compound surnames last; MakePersonNames
// draws from the whole list.
const Words kSurnames = {
    "张", "王", "李", "赵", "刘", "陈", "杨", "黄", "周", "吴", "徐", "孙", "马", "朱", "胡", "郭", "何", "高",
    "罗", "郑", "梁", "谢", "宋", "唐", "许", "韩", "冯", "邓", "曹", "彭", "蒋", "蔡", "田", "董", "袁", "潘",
    "于", "杜", "程", "苏", "魏", "吕", "丁", "沈", "姚", "卢", "姜", "崔", "钟", "陆", "范", "金", "石", "贾",
    "夏", "韦", "方", "严", "孔", "文", "廖", "樊", "甘", "凌", "糜", "简", "伊", "法", "庞", "审", "逢", "颜",
    "牛", "臧", "满", "乐", "毛", "荀", "陶", "鲍", "蒯", "阎", "祝", "纪", "雷", "虞", "阚", "骆", "华", "管",
    "诸葛", "司马", "夏侯", "公孙", "太史", "皇甫", "令狐", "欧阳", "上官", "淳于", "钟离",
};

// An entry of one character (3 bytes of UTF-8) may get a second character from kCourtesySecond;
// the two-character entries never do.
const Words kMaleGiven = {
    "彦", "翼", "昭", "德", "安", "平", "泰", "恭", "衡", "亮", "统", "庶", "瑜", "肃", "蒙", "逊", "抗", "凯",
    "延", "忠", "腾", "超", "岱", "嵩", "攸", "彧", "诩", "郃", "晃", "禁", "典", "褚", "辽", "霸", "绍", "术",
    "表", "璋", "鲁", "琮", "宁", "泰", "盖", "普", "当", "钦", "袭", "统", "绩", "休", "据", "登", "胤", "仪",
    "祎", "允", "维", "翊", "达", "封", "敏", "奂", "咸", "质", "朗", "粲", "琳", "玚", "植", "丕", "彰", "睿",
    "芝", "宪", "骏", "烈", "猛", "雄", "勇", "武", "威", "义", "信", "礼", "智", "仁", "毅", "远", "通", "明",
    "子龙", "孟起", "文远", "公明", "伯言", "元直", "士元", "仲达", "文长", "汉升", "子敬", "公瑾", "德祖",
    "季常", "幼常", "承明", "子义", "兴霸", "元叹", "伯约", "公衡", "孔明", "季玉", "文和", "叔至", "仲康",
};

// Female given names are taken as they stand and are never lengthened.
const Words kFemaleGiven = {
    "香", "兰", "婉", "姬", "蓉", "玉", "英", "华", "芸", "瑶", "琰", "贞", "淑", "媛", "娥", "凤", "莺", "燕",
    "雪", "月", "尚香", "文姬", "月英", "昭姬", "宛君", "令华", "婉贞",
};

const Words kCourtesyFirst = {"子", "伯", "仲", "叔", "季", "公", "文", "元", "孟", "士", "德", "幼", "承", "义"};
// Serves both as the second half of a courtesy name and as the character added to single-character
// male given names.
const Words kCourtesySecond = {"龙", "起", "远", "明", "言", "直", "元", "达", "长", "升", "敬", "瑾", "祖",
                               "常", "义", "霸", "叹", "约", "衡", "和", "至", "康", "方", "台", "然", "宣",
                               "谦", "节", "光", "恒", "则", "举", "伟", "渊", "先", "宁", "业", "修"};

// MakeCityNames takes these first, in this order. A name listed twice is skipped by its seen set,
// so later names shift down one id.
const Words kCities = {
    "洛阳", "长安", "许昌", "邺",   "濮阳", "陈留", "小沛", "下邳", "寿春", "庐江", "建业", "吴",   "会稽", "柴桑",
    "江夏", "襄阳", "新野", "宛",   "江陵", "长沙", "武陵", "零陵", "桂阳", "成都", "江州", "梓潼", "汉中", "武都",
    "天水", "安定", "武威", "西平", "北海", "平原", "南皮", "蓟",   "北平", "代",   "晋阳", "上党", "河内", "弘农",
    "汝南", "谯",   "彭城", "琅琊", "广陵", "丹阳", "豫章", "鄱阳", "交趾", "南海", "苍梧", "建宁", "永昌", "云南",
    "越嶲", "牂牁", "巴东", "巴西", "阴平", "上庸", "新城", "南阳", "颍川", "梁国", "沛国", "鲁国", "东海", "泰山",
    "济南", "乐安", "东莱", "渤海", "河间", "中山", "常山", "巨鹿", "魏郡", "赵国", "清河", "安平", "涿郡", "辽西",
    "辽东", "玄菟", "乐浪", "雁门", "云中", "五原", "朔方", "西河", "太原", "河东", "冯翊", "扶风", "陇西", "金城",
    "酒泉", "敦煌", "张掖", "武昌", "夏口", "江陵", "公安", "夷陵", "白帝", "剑阁", "阳平", "街亭", "陈仓", "合肥",
};

// Combine pairs these 28 first parts with 14 second parts, at most 392 made-up names, for ids past
// the listed cities.
const Words kCityFirst = {"东", "西", "南", "北", "新", "安", "平", "高", "长", "清", "临", "武", "永", "宁",
                          "固", "龙", "凤", "石", "白", "青", "黄", "赤", "云", "金", "玉", "阳", "阴", "广"};
const Words kCitySecond = {"阳", "安", "平", "城", "陵", "川", "原", "邑", "关", "亭", "乡", "津", "口", "丘"};

// The order of the groups and of the names inside them decides item ids in ThingKinds: swords take
// ids 1 to 9, fans 10 to 16, and so on.
const Words kWeaponSwords = {"铁剑", "青锋剑", "龙泉剑", "倚天剑", "青釭剑", "七星剑", "雌雄双剑", "干将剑", "莫邪剑"};
const Words kWeaponFans = {"羽扇", "白羽扇", "鹅毛扇", "铁骨扇", "八卦扇", "星辰扇", "朱雀扇"};
const Words kWeaponBlades = {"钢刀", "大砍刀", "偃月刀", "青龙刀", "古锭刀", "朴刀", "环首刀", "斩马刀", "象鼻刀"};
const Words kWeaponSpears = {"长枪", "铁枪", "点钢枪", "涯角枪", "丈八蛇矛", "虎头枪", "梨花枪", "龙胆枪", "方天画戟"};
const Words kWeaponBows = {"短弓", "长弓", "铁胎弓", "雕弓", "宝雕弓", "连弩", "元戎弩", "养由基弓"};
const Words kMounts = {"黄骠马", "青鬃马", "的卢", "绝影", "爪黄飞电", "赤兔马", "乌骓", "大宛马", "白龙驹", "骆驼", "战象"};
const Words kTools = {"兵法书", "孙子兵法", "吴子兵法", "六韬", "太平要术", "遁甲天书", "青囊书", "传国玉玺", "护心镜",
                      "锦囊",   "虎符",     "令箭",     "铜雀",  "玉佩",     "孟德新书", "山海经",   "史记",     "春秋"};
const Words kRecipes = {"金疮药方", "火药方", "霹雳车图", "木牛流马图", "连弩图", "酿酒方", "炼铁法"};
const Words kConsumables = {"金疮药", "伤药", "人参", "灵芝", "美酒", "粮草", "兵粮丸", "还魂丹", "解毒散", "茶叶"};
const Words kTreasures = {"夜明珠", "和氏璧", "珊瑚树", "玛瑙", "翡翠", "琥珀", "古琴", "铜镜"};

// 40 entries, exactly kDemoSoldierTypes; Table takes at most that many.
const Words kSoldiers = {
    "步兵",     "长枪兵", "刀盾兵",   "弓兵",   "弩兵",   "骑兵",   "弓骑兵", "重骑兵", "虎豹骑", "白马义从",
    "西凉铁骑", "陷阵营", "青州兵",   "无当飞军", "藤甲兵", "象兵",   "蛮族兵", "水军",   "楼船",   "投石车",
    "井阑",     "冲车",   "木牛流马", "禁卫军", "羽林军", "丹阳兵", "解烦军", "先登死士", "大戟士", "乌丸骑兵",
    "鲜卑骑兵", "山越兵", "黄巾力士", "妖术师", "道士",   "军乐队", "工兵",   "斥候",   "亲卫队", "虎卫军",
};

const Words kFormations = {"鱼鳞阵", "鹤翼阵", "锋矢阵", "长蛇阵", "偃月阵", "方圆阵",
                           "衡轭阵", "雁行阵", "车悬阵", "八卦阵", "箕形阵", "钩形阵"};

// 48 entries, exactly kDemoTitles.
const Words kTitles = {
    "太尉",     "司徒",     "司空",     "大将军",   "骠骑将军", "车骑将军", "卫将军",   "前将军",   "后将军",
    "左将军",   "右将军",   "征东将军", "征西将军", "征南将军", "征北将军", "镇东将军", "镇西将军", "镇南将军",
    "镇北将军", "安东将军", "安西将军", "安南将军", "安北将军", "平东将军", "平西将军", "平南将军", "平北将军",
    "中郎将",   "偏将军",   "裨将军",   "校尉",     "司马",     "都尉",     "军师",     "军师将军", "尚书令",
    "侍中",     "中书令",   "御史大夫", "光禄勋",   "卫尉",     "太仆",     "廷尉",     "大鸿胪",   "宗正",
    "大司农",   "少府",     "执金吾",
};

const Words kGenSkills = {"勇猛", "神速", "鼓舞", "冷静", "坚守", "奇袭", "连击", "反击", "突击", "威压",
                          "看破", "急救", "疾驰", "铁壁", "必中", "骁勇", "沉着", "激励", "洞察", "仁德",
                          "豪杰", "智谋", "统率", "驭马", "射术", "枪术", "剑术", "水战", "攻城", "陷阵"};

const Words kArmySkills = {"强行军", "伏兵",   "火攻",   "夜袭",   "合围",   "坚壁",   "清野",   "诱敌", "突围",
                           "鼓噪",   "疑兵",   "截粮",   "急进",   "奇正",   "连营",   "水淹",   "断后", "佯攻",
                           "背水",   "齐射",   "冲锋",   "骑射",   "盾阵",   "长驱",   "固守",   "反间", "劫营",
                           "先登",   "连弩齐发", "落石", "滚木",   "拒马",   "火矢",   "烟幕",   "援军", "整军"};

const Words kArmyGroupSkills = {"运筹帷幄", "决胜千里", "兵贵神速", "以逸待劳", "声东击西", "围魏救赵", "十面埋伏",
                                "破釜沉舟", "背水一战", "坚壁清野", "攻其不备", "虚张声势", "调虎离山", "欲擒故纵",
                                "远交近攻", "暗度陈仓", "以静制动", "围点打援", "上下同欲", "令行禁止"};

// 20 × 10 = 200 possible pairs, of which Combine takes kDemoSuperAtks (60).
const Words kStrikeFirst = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "猛虎", "飞燕", "雷霆", "烈火", "狂风",
                            "天罡", "地煞", "破军", "贪狼", "流星", "霸王", "修罗", "无双", "苍龙", "鬼神"};
const Words kStrikeSecond = {"斩", "破", "击", "闪", "突", "怒", "舞", "杀", "咆哮", "旋风"};

// 20 × 10 = 200 possible pairs for the 60 entries of SFMagic.txt.
const Words kMagicFirst = {"火", "水", "雷", "风", "土", "冰", "落石", "妖", "幻", "毒", "奇门", "天雷",
                           "烈焰", "疾风", "岩", "沙", "雾", "天火", "连环", "八门"};
const Words kMagicSecond = {"计", "阵", "攻", "袭", "弹", "咒", "术", "箭", "浪", "劫"};

// 16 × 10 = 160 possible pairs for the 80 entries of BFMagic.txt.
const Words kBattleFirst = {"一骑", "乱舞", "旋风", "连环", "回马", "突刺", "横扫", "猛冲", "怒吼", "神射",
                            "百步", "破阵", "单骑", "斩将", "夺旗", "掠阵"};
const Words kBattleSecond = {"枪", "刀", "剑", "箭", "击", "斩", "突", "冲", "闪", "舞"};

// 15 roles × 10 stems = 150 pairs, exactly kDemoModels, so the model table uses every pair once.
const Words kModelRoles = {"步将", "骑将", "弓将", "谋士", "文官", "女将", "老将", "少年将", "蛮王", "道人",
                           "君主", "猛将", "水将", "枪将", "刀将"};
const Words kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

// `count` different names, each the concatenation of a word from `first` and one from `second`.
Words Combine(const Words& first, const Words& second, int count)
{
    // Fewer than count names come back when the pairs run out or when some of them spell the same
    // string.
    Words names;
    std::set<std::string> seen;
    // Row r pairs first[a] with second[(r + a) % size]: every pair comes exactly once, well mixed.
    for (size_t i = 0; static_cast<int>(names.size()) < count && i < first.size() * second.size(); ++i) {
        // Index i stands for column a = i % n and row r = i / n, with second index (r + a) % m.
        // With n = 3 and m = 2, i = 0..5 gives the pairs (0,0) (1,1) (2,0) (0,1) (1,0) (2,1):
        // every pair once, and neighbours differ in both parts.
        const size_t a = i % first.size();
        const std::string name = first[a] + second[(i / first.size() + a) % second.size()];
        // A pair that spells a string already made is dropped, so the result never repeats.
        if (seen.insert(name).second)
            names.push_back(name);
    }
    return names;
}

SNamedTable Table(const std::string& file, const Words& words, size_t limit)
{
    // Entry 0 is an empty name, so names[id] works directly for ids from 1.
    SNamedTable table{file, {""}};
    // Takes at most limit words, and fewer if the list is shorter.
    for (size_t i = 0; i < words.size() && i < limit; ++i)
        table.names.push_back(words[i]);
    return table;
}

}  // namespace

std::vector<SPersonName> MakePersonNames(int count, uint64_t seed)
{
    SDemoRandom random(seed);
    std::vector<SPersonName> names;
    std::set<std::string> seen;
    // Loops until count names with different full names are found. A clash in surname + given is
    // drawn again, whatever the sex.
    while (static_cast<int>(names.size()) < count) {
        SPersonName name;
        name.surname = random.Pick(kSurnames);
        name.female = random.Chance(6);
        name.given = random.Pick(name.female ? kFemaleGiven : kMaleGiven);
        // Single-character given names are the rule of the era; add a second character now and then.
        if (!name.female && name.given.size() == 3 && random.Chance(15))
            name.given += random.Pick(kCourtesySecond);
        if (seen.insert(name.Full()).second)
            names.push_back(name);
    }
    return names;
}

const std::vector<SPersonName>& DemoPersonNames()
{
    // The fixed seed and the static make the list the same on every call and every run; it is
    // built on the first call.
    static const std::vector<SPersonName> names = MakePersonNames(kGeneralNameCount, 0x5A4E3C2B1A09F8E7ull);
    return names;
}

std::string MakeCourtesyName(uint64_t seed)
{
    SDemoRandom random(seed);
    // Both halves come from one generator started from seed, so the same seed always gives the
    // same courtesy name.
    return random.Pick(kCourtesyFirst) + random.Pick(kCourtesySecond);
}

std::vector<std::string> MakeCityNames(int count)
{
    // Entry 0 is empty. The size test `<= count` lets the list grow to count + 1 entries, ids 0 to
    // count.
    std::vector<std::string> names{""};
    std::set<std::string> seen;
    for (const std::string& city : kCities)
        if (static_cast<int>(names.size()) <= count && seen.insert(city).second)
            names.push_back(city);
    // Made-up names continue the ids after the listed cities. Combine can supply at most 392, so a
    // larger count yields a shorter list.
    for (const std::string& city : Combine(kCityFirst, kCitySecond, 1000))
        if (static_cast<int>(names.size()) <= count && seen.insert(city).second)
            names.push_back(city);
    return names;
}

const std::vector<SThingKind>& ThingKinds()
{
    // The immediately called lambda builds the table once, on the first call.
    static const std::vector<SThingKind> kinds = [] {
        // The empty entry 0 lets item ids index the table directly.
        std::vector<SThingKind> all{{"", "", 0}};
        auto add = [&all](const Words& names, const std::string& type, int category) {
            for (const std::string& name : names)
                all.push_back({name, type, category});
        };
        add(kWeaponSwords, "剑", 1);
        add(kWeaponFans, "扇", 1);
        add(kWeaponBlades, "大刀", 1);
        add(kWeaponSpears, "枪", 1);
        add(kWeaponBows, "弓", 1);
        add(kMounts, "坐骑", 2);
        add(kTools, "道具", 3);
        add(kRecipes, "配方", 4);
        add(kConsumables, "消耗品", 5);
        // Treasures fall under category 10 with the type 宝物.
        add(kTreasures, "宝物", 10);
        return all;
    }();
    return kinds;
}

std::vector<SNamedTable> MakeReferenceTables()
{
    std::vector<SNamedTable> tables;
    tables.push_back(Table("Soldier.txt", kSoldiers, kDemoSoldierTypes));
    tables.push_back(Table("Format.txt", kFormations, kDemoFormations));
    tables.push_back(Table("Title.txt", kTitles, kDemoTitles));
    tables.push_back(Table("GenSkill.txt", kGenSkills, kDemoGenSkills));
    tables.push_back(Table("ArmySkill.txt", kArmySkills, kDemoArmySkills));
    tables.push_back(Table("ArmyGroupSkill.txt", kArmyGroupSkills, kDemoArmyGroupSkills));
    // Combine already stops at the limit; Table caps it again.
    tables.push_back(Table("SuperAtk.txt", Combine(kStrikeFirst, kStrikeSecond, kDemoSuperAtks), kDemoSuperAtks));
    tables.push_back(Table("BFMagic.txt", Combine(kBattleFirst, kBattleSecond, kDemoBFMagics), kDemoBFMagics));
    tables.push_back(Table("SFMagic.txt", Combine(kMagicFirst, kMagicSecond, kDemoSFMagics), kDemoSFMagics));
    tables.push_back(Table("ResID.txt", Combine(kModelRoles, kStems, kDemoModels), kDemoModels));
    Words eventModels;
    // The same Combine call gives the same first 40 pairs as the model table. The suffix keeps the
    // event model names apart from the regular ones.
    for (const std::string& model : Combine(kModelRoles, kStems, kDemoEventModels))
        eventModels.push_back(model + "（剧情）");
    tables.push_back(Table("ResIDEvent.txt", eventModels, kDemoEventModels));
    return tables;
}

// 50·(level − 1)·level: level 1 gives 0, level 2 gives 100, level 3 gives 300, level 99 gives
// 485100.
int32_t LevelThreshold(int level) { return 50 * (level - 1) * level; }
