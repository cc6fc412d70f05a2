// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs/CGeneralEditDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <bit>

#include "edits/ApplyGeneralEdits.h"
#include "pages/GeneralPage.h"
#include "savedata/Accessors.h"
#include "savedata/FieldNames.h"
#include "savedata/GeneralLayout.h"
#include "savedata/NameText.h"
#include "tables/NameTables.h"
#include "widgets/controls/CCheckListBox.h"
#include "widgets/controls/CListCtrlEx.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/controls/ComboFit.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/GbkString.h"
#include "widgets/controls/RememberedDialogSize.h"
#include "widgets/controls/ValueBox.h"

namespace {

// Controls are named by their numeric control ids as text.
QString Id(int id) { return QString::number(id); }

namespace gw = generalword;

// The attribute grid: row label and the block word it shows. Row 11 (功勋) holds a float.
struct SAttributeRow {
    const char* label;
    int word;
};
// The grid's row index equals the index in this table: BuildGrids appends rows in table order, and
// OnAttributeEdited, LoadEditCopy and CollectControls map rows back through it.
constexpr SAttributeRow kAttributeTable[CGeneralEditDialog::kAttributeRows] = {
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "武力"), gw::kStrength},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "智力"), gw::kIntelligence},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "体力"), gw::kHp},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "最大体力"), gw::kMaxHp},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "技力"), gw::kSp},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "最大技力"), gw::kMaxSp},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "义理"), gw::kRighteousness},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "相性"), gw::kAffinity},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "士气"), gw::kMorale},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "士兵数"), gw::kSoldierCount},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "忠诚"), gw::kLoyalty},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "功勋"), gw::kMerit},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "经验"), gw::kExperience},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "胜利场数"), gw::kWins},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "失败场数"), gw::kLosses},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "初始体力"), gw::kInitialHp},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "初始技力"), gw::kInitialSp},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "剑"), gw::kSword},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "扇"), gw::kFan},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "刀"), gw::kBlade},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "枪"), gw::kSpear},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "弓"), gw::kBow}};
// Must stay the index of 功勋 in kAttributeTable. LoadEditCopy and CollectControls convert only this
// row between the stored float bits and the grid's whole number.
constexpr int kMeritRow = 11;

// The three name boxes top down (姓名, 旗号, 字) and the text each edits.
constexpr size_t kNameBoxText[3] = {generaltext::kFullName, generaltext::kBanner, generaltext::kStyleName};

// The soldier grid's row r shows the experience with soldier type r + 1.
constexpr int SoldierRowWord(int row) { return gw::SoldierExperience(row + 1); }

// The seven skill pages in tab order: page id, changed-page code, the bit set's first word, last
// id offered and the table naming the ids.
struct SSkillPage {
    const char* title;
    int id;
    // Must equal the code the tab container records for `id`, because OnPageCheckChanged finds the
    // changed page by this code.
    int code;
    int firstWord;
    int lastId;
    // Pointer to the SNameTables member holding this page's names, read as Tables().*names.
    std::vector<std::string> SNameTables::*names;
};
// Tab order is not id order. The page index i is what skillPages_ and all the loops use; the id
// only names the page and its check change.
const SSkillPage kSkillPageTable[CGeneralEditDialog::kSkillPages] = {
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "元帅"), 1111, 10, abilitybits::kArmyGroupSkills, 28,
     &SNameTables::armyGroupSkillTxt},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "主将"), 1112, 11, abilitybits::kArmySkills, 72,
     &SNameTables::armySkillTxt},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "个人"), 1116, 16, abilitybits::kGenSkills, 91, &SNameTables::genSkillTxt},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "兵种"), 1115, 15, abilitybits::kSoldierTypes, 98,
     &SNameTables::soldierTxt},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "阵型"), 1117, 17, abilitybits::kFormations, 9, &SNameTables::formatTxt},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "武将技"), 1113, 13, abilitybits::kBFMagic, 646, &SNameTables::bfMagicTxt},
    {QT_TRANSLATE_NOOP("CGeneralEditDialog", "军师技"), 1114, 14, abilitybits::kSFMagic, 203, &SNameTables::sfMagicTxt},
};

// The highest ids read from each table. Item kinds also index itemPositions_, which therefore has
// kItemKindLast + 1 entries.
constexpr int kTitleLast = 209, kSuperAttackLast = 699, kModelLast = 132, kItemKindLast = 852;
constexpr int kSoldierTypes = CGeneralEditDialog::kSoldierRows;

// A negative id or an id past the table's end gives a shared empty string. Every caller treats
// empty as unnamed, so a short table just offers fewer entries.
const std::string& TableEntry(const std::vector<std::string>& table, int id)
{
    static const std::string empty;
    return id >= 0 && static_cast<size_t>(id) < table.size() ? table[static_cast<size_t>(id)] : empty;
}

// A combo wider than this leaves its longest entries to its popup list.
constexpr int kWidestCombo = 240;

// A drop-down list whose size hint does not follow its entries (some hold hundreds of names): it
// is fitted to them once they are in.
QComboBox* NewCombo(QWidget* parent, int id)
{
    // The size hint asks for only 7 characters, so hundreds of entries do not swell the layout.
    // FitComboToEntries sets the real minimum width afterwards.
    auto* combo = new QComboBox(parent);
    combo->setObjectName(Id(id));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(7);
    // Also decides, in FitComboToEntries, whether the popup reserves room for a scroll bar: it
    // does when there are more than 20 entries.
    combo->setMaxVisibleItems(20);
    return combo;
}

// Selects the entry storing this id; no selection when none does (0 included).
void SelectStoredId(QComboBox* combo, int32_t id) { combo->setCurrentIndex(id == 0 ? -1 : combo->findData(id)); }

// The inverse of SelectStoredId: no selection gives 0, and otherwise the id stored as the entry's
// data, not its position.
int32_t StoredIdOfSelection(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

}  // namespace

// Order matters. The controls must exist before they are filled, the item positions must be known
// before LoadEditCopy selects by them, and combos are fitted only once all entries are in.
CGeneralEditDialog::CGeneralEditDialog(const SSaveData& saveData, const SGeneralRec& editCopy,
                                       const std::array<int32_t, 4>& equipment, std::vector<int32_t> selection,
                                       QWidget* parent)
    : QDialog(parent), data_(saveData), equipment_(equipment), selection_(std::move(selection))
{
    // The dialog works on its own copy, so the caller's record is untouched until it reads
    // EditCopy back.
    CopyGeneral(editCopy_, editCopy);
    // Any file kind other than the generals file gets the three item slots. The generals file with
    // exactly one general gets name boxes instead. With several generals of that file, the item
    // combos stay without entries.
    saveFile_ = data_.context.fileKind != FILE_KIND_GENERALS;
    editsNames_ = !saveFile_ && selection_.size() == 1;

    setObjectName(Id(IDD));
    setFont(DialogFont(font()));
    BuildControls();
    FillCombos();
    if (saveFile_)
        FillItemCombos();
    else if (editsNames_)
        CreateNameEdits();
    // The hidden item combos of the name-edit case are found and fitted too.
    for (QComboBox* combo : findChildren<QComboBox*>())
        FitComboToEntries(*combo, kWidestCombo);
    LoadEditCopy();
    SetTitle();
    // Connected last, so nothing emitted while the controls are loaded can mark a change.
    ConnectMarking();

    // 415 x 271 dialog units of the platform's dialog font, or what the player chose last.
    resize(QSize(622, 440).expandedTo(sizeHint()));
    // May replace the 622 × 440 start with the stored size, never below the layout's minimum.
    UseRememberedSize(*this, QStringLiteral("GeneralEdit"));
    // The keys go to the values from the start, not to a skill list where Space would tick a
    // skill for every selected general.
    attributes_->setCurrentIndex(attributes_->model()->index(0, 0));
    attributes_->setFocus();
}

CGeneralEditDialog::~CGeneralEditDialog() = default;

// Without loaded name tables, a static empty set is used. Every lookup then gives empty names, and
// the combos, soldier rows and skill pages show no names.
SNameTables& CGeneralEditDialog::Tables() const
{
    static SNameTables empty;
    return data_.context.nameTables ? *data_.context.nameTables : empty;
}

// ---- initialisation ----

void CGeneralEditDialog::BuildControls()
{
    // A label names its control for the keyboard and for assistive technology.
    auto label = [this](const QString& text, QWidget* control, int id = -1) {
        // Only labels given an id get an object name; the item labels need one because
        // CreateNameEdits retitles them. The accessible name is copied once, from the text at this
        // moment.
        auto* l = new QLabel(text, this);
        if (id >= 0)
            l->setObjectName(Id(id));
        l->setBuddy(control);
        control->setAccessibleName(l->text());
        return l;
    };

    // Left: sex, race, portrait, isEvent and the two model lists.
    auto* left = new QGridLayout;
    left->setVerticalSpacing(6);
    sex_ = NewCombo(this, IDC_SEX);
    // The entry's position is the stored code. LoadEditCopy selects by index and CollectControls
    // writes currentIndex, so this order must not change.
    sex_->addItems({tr("女"), tr("男")});
    race_ = NewCombo(this, IDC_RACE);
    race_->addItems({tr("汉族"), tr("匈奴"), tr("南蛮"), tr("倭国"), tr("妖魔")});
    portrait_ = new QLineEdit(this);
    portrait_->setObjectName(Id(IDC_PORTRAIT));
    MakeDigitsOnly(*portrait_);
    isEvent_ = new QCheckBox(QStringLiteral("isEvent"), this);
    isEvent_->setObjectName(Id(IDC_IS_EVENT));
    // Right-to-left puts the text left of the box. AlignAbsolute on its cell keeps the widget at
    // the left edge whatever the layout direction.
    isEvent_->setLayoutDirection(Qt::RightToLeft);  // text on the left of the box
    model_ = NewCombo(this, IDC_MODEL);
    eventModel_ = NewCombo(this, IDC_EVENT_MODEL);
    left->addWidget(label(tr("性别"), sex_), 0, 0);
    left->addWidget(sex_, 0, 1);
    left->addWidget(label(tr("种族"), race_), 1, 0);
    left->addWidget(race_, 1, 1);
    left->addWidget(label(tr("头像"), portrait_), 2, 0);
    left->addWidget(portrait_, 2, 1);
    left->addWidget(isEvent_, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    left->addWidget(label(tr("武将造型"), model_), 4, 0);
    left->addWidget(model_, 4, 1);
    left->addWidget(label(tr("Event造型"), eventModel_), 5, 0);
    left->addWidget(eventModel_, 5, 1);
    // The empty row 6 takes all spare height, so the controls stay at the top.
    left->setRowStretch(6, 1);

    // Middle: title, soldier type, special attack and the three item slots.
    auto* middle = new QGridLayout;
    middle->setVerticalSpacing(6);
    // Kept so CreateNameEdits can place its name boxes in rows 3 to 5, column 1, where the item
    // combos were.
    middleLayout_ = middle;
    title_ = NewCombo(this, IDC_TITLE);
    soldierType_ = NewCombo(this, IDC_SOLDIER_TYPE);
    superAttack_ = NewCombo(this, IDC_SUPER_ATTACK);
    middle->addWidget(label(tr("官职"), title_), 0, 0);
    middle->addWidget(title_, 0, 1);
    middle->addWidget(label(tr("当前兵种"), soldierType_), 1, 0);
    middle->addWidget(soldierType_, 1, 1);
    middle->addWidget(label(tr("专有必杀"), superAttack_), 2, 0);
    middle->addWidget(superAttack_, 2, 1);
    static const char* const kItemLabels[3] = {QT_TR_NOOP("武器"), QT_TR_NOOP("坐骑"), QT_TR_NOOP("道具")};
    for (int slot = 0; slot < 3; ++slot) {
        // Control ids and label ids are consecutive per slot: slot 0 is 武器, 1 is 坐骑, 2 is 道具,
        // matching changes_.things and equipment_[slot + 1].
        itemCombos_[static_cast<size_t>(slot)] = NewCombo(this, IDC_WEAPON + slot);
        itemLabels_[static_cast<size_t>(slot)] =
            label(tr(kItemLabels[slot]), itemCombos_[static_cast<size_t>(slot)], IDC_WEAPON_LABEL + slot);
        middle->addWidget(itemLabels_[static_cast<size_t>(slot)], 3 + slot, 0);
        middle->addWidget(itemCombos_[static_cast<size_t>(slot)], 3 + slot, 1);
    }
    middle->setRowStretch(6, 1);

    // Must run before the top row is built, which adds attributes_ and soldiers_. Likewise,
    // BuildSkillPages must run before tabs_ is added to the main layout.
    BuildGrids();

    auto* top = new QHBoxLayout;
    // Left and middle share the spare width equally. The grids have fixed widths, so they take
    // none.
    top->addLayout(left, 3);
    top->addSpacing(8);
    top->addLayout(middle, 3);
    top->addSpacing(4);
    top->addWidget(attributes_);
    top->addWidget(soldiers_);

    BuildSkillPages();

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(Id(1));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(Id(2));
    // Connected to QDialog::accept, which is virtual, so this dialog's accept with its checks is
    // what runs.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addSpacing(48);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    // Room the player gives the dialog goes to the grids first, then to the skill lists.
    auto* layout = new QVBoxLayout(this);
    // The top row gets twice the spare height the skill tabs get; the buttons take none.
    layout->setContentsMargins(10, 10, 10, 8);
    layout->addLayout(top, 2);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
}

void CGeneralEditDialog::BuildGrids()
{
    // Each grid has two columns and single selection. Its vertical scroll bar is always shown, so
    // the width fixWidth counts for it always matches. The horizontal bar is off because the width
    // covers both columns.
    auto makeGrid = [this](int id, const char* column0, int width0, const char* column1, int width1) {
        auto* grid = new CListCtrlEx(this);
        grid->setObjectName(Id(id));
        grid->AddColumn(column0, width0);
        grid->AddColumn(column1, width1);
        grid->SetupColumns();
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->setDefaultSectionSize(20);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid->CreateInPlaceEdit();
        grid->setMinimumHeight(171);
        return grid;
    };
    // As wide as the columns, once the labels are in and column 0 fits the longest.
    auto fixWidth = [](CListCtrlEx* grid) {
        // For example, column widths 65 and 75, frame width 1 and a 17-pixel scroll bar give 65 +
        // 75 + 2 + 17 = 159 pixels.
        grid->FitColumnToText(0);
        const int frame = 2 * grid->frameWidth();
        grid->setFixedWidth(grid->columnWidth(0) + grid->columnWidth(1) + frame +
                            grid->verticalScrollBar()->sizeHint().width());
    };
    attributes_ =
        makeGrid(IDC_ATTRIBUTES, QT_TRANSLATE_NOOP("Columns", "属性"), 65, QT_TRANSLATE_NOOP("Columns", "数值"), 75);
    for (const SAttributeRow& row : kAttributeTable) {
        // InsertRow(-1) appends. The translated label is turned into GBK because grid cells hold
        // GBK bytes, as the data does.
        const int index = attributes_->InsertRow(-1, Utf8ToGbk(tr(row.label).toStdString()));
        attributes_->SetValueRange(index, BlockWordRange(BlockKind::General, row.word));
    }
    fixWidth(attributes_);

    soldiers_ =
        makeGrid(IDC_SOLDIER_GRID, QT_TRANSLATE_NOOP("Columns", "兵种"), 70, QT_TRANSLATE_NOOP("Columns", "经验"), 70);
    for (int type = 1; type <= kSoldierTypes; ++type) {
        // Row `index` shows soldier type index + 1, the same pairing SoldierRowWord uses.
        const int index = soldiers_->InsertRow(-1, TableEntry(Tables().soldierTxt, type));
        soldiers_->SetValueRange(index, BlockWordRange(BlockKind::General, SoldierRowWord(index)));
    }
    fixWidth(soldiers_);
}

void CGeneralEditDialog::BuildSkillPages()
{
    tabs_ = new CTabListCtrl(this);
    tabs_->setObjectName(Id(IDC_SKILL_TABS));
    tabs_->TabBar()->setAccessibleName(tr("技能"));
    tabs_->setMinimumSize(600, 202);
    // The pages are check lists, not grids, so AddPage must not set up columns on them.
    tabs_->SetNoColumnSetup(true);
    // The dialog opens on the attribute grid: the keys turn the skill pages from there too.
    tabs_->SetPageKeysWindowWide();
    for (int i = 0; i < kSkillPages; ++i) {
        const SSkillPage& spec = kSkillPageTable[i];
        auto* page = new CCheckListBox(tabs_);
        page->setObjectName(Id(spec.id));
        page->setAccessibleName(tr(spec.title));
        page->hide();
        const std::vector<std::string>& names = Tables().*spec.names;
        // Only named ids are offered, so a row's position is not its id. EntryId(row) maps back,
        // both when loading and when collecting.
        for (int id = 1; id <= spec.lastId; ++id)
            if (!TableEntry(names, id).empty())
                page->AddEntry(TableEntry(names, id), id);
        skillPages_[static_cast<size_t>(i)] = page;
        // The check change goes through the tab container, which records the page's code and emits
        // pageCheckChanged. ConnectMarking routes that signal to OnPageCheckChanged. The
        // connection ends with tabs_.
        connect(page, &CCheckListBox::checkChanged, tabs_, [this, id = spec.id] { tabs_->PageCheckChanged(id); });
        tabs_->AddPage(page, tr(spec.title));
    }
    tabs_->SetCurrentIndex(0);
}

void CGeneralEditDialog::FillCombos()
{
    SNameTables& tables = Tables();
    // Position + 1 is the soldier type, so unnamed types keep their (empty) place.
    for (int type = 1; type <= kSoldierTypes; ++type)
        soldierType_->addItem(FromGbk(TableEntry(tables.soldierTxt, type)));
    // The id is stored as the entry's data, so selecting and reading go through findData and
    // currentData, not the position; unnamed ids leave no gap.
    auto fillNamed = [](QComboBox* combo, const std::vector<std::string>& table, int first, int last) {
        for (int id = first; id <= last; ++id)
            if (!TableEntry(table, id).empty())
                combo->addItem(FromGbk(TableEntry(table, id)), id);
    };
    fillNamed(title_, tables.titleTxt, 1, kTitleLast);
    fillNamed(superAttack_, tables.superAtkTxt, 1, kSuperAttackLast);
    // ResID.txt and ResIDEvent.txt share one table: event models from kResIDEventBase on.
    for (int id = 1; id <= kModelLast; ++id) {
        // The event model entry stores the plain id, not the table index, so both combos store ids
        // 1..kModelLast in the same word.
        const std::string& name = TableEntry(tables.resIdTxt, id);
        if (!name.empty())
            model_->addItem(FromGbk(name), id);
        const std::string& eventName = TableEntry(tables.resIdTxt, SNameTables::kResIDEventBase + id);
        if (!eventName.empty())
            eventModel_->addItem(FromGbk(eventName), id);
    }
}

void CGeneralEditDialog::FillItemCombos()
{
    const SNameTables& tables = Tables();
    // Index: item kind. Value: the slot (1..3) whose combo offers the kind, and its position
    // there. {0, -1} means the kind is offered nowhere.
    itemPositions_.assign(static_cast<size_t>(kItemKindLast) + 1, {0, -1});
    for (int kind = 1; kind <= kItemKindLast; ++kind) {
        const int32_t category = static_cast<size_t>(kind) < tables.itemCategories.size()
                                     ? tables.itemCategories[static_cast<size_t>(kind)]
                                     : 0;
        // Kinds whose category is outside 1..3, or that lie beyond the category table, are
        // skipped.
        if (category < 1 || category > 3)
            continue;
        QComboBox* combo = itemCombos_[static_cast<size_t>(category - 1)];
        combo->addItem(FromGbk(GetDisplayName(data_, kind, NAME_THING)), kind);
        // The position is count − 1 because each kind is appended.
        itemPositions_[static_cast<size_t>(kind)] = {category, combo->count() - 1};
    }
}

void CGeneralEditDialog::CreateNameEdits()
{
    // The item combos are hidden, not removed. They keep their marking connections but have no
    // entries, since FillItemCombos does not run in this case.
    for (int i = 0; i < 3; ++i) {
        QComboBox* combo = itemCombos_[static_cast<size_t>(i)];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Id(IDC_FULL_NAME + i));
        QString& shown = shownNames_[static_cast<size_t>(i)];
        // Kept as shown so CheckNames can tell an untouched box from an edited one.
        shown = FromGbk(Tables().ToSimplified(editCopy_.texts[kNameBoxText[i]]));
        edit->setText(shown);
        // The same place as the combo it stands in for.
        middleLayout_->addWidget(edit, 3 + i, 1);
        combo->hide();
        QLabel* label = itemLabels_[static_cast<size_t>(i)];
        label->setText(NameLabel(i));
        label->setBuddy(edit);
        // Re-copied because the label lambda gave the combo the old label text.
        edit->setAccessibleName(label->text());
        nameEdits_[static_cast<size_t>(i)] = edit;
    }
}

QString CGeneralEditDialog::NameLabel(int box)
{
    static const char* const kNameLabels[3] = {QT_TR_NOOP("姓名"), QT_TR_NOOP("旗号"), QT_TR_NOOP("字")};
    return tr(kNameLabels[box]);
}

void CGeneralEditDialog::LoadEditCopy()
{
    for (int row = 0; row < kAttributeRows; ++row) {
        const int32_t word = editCopy_.Word(kAttributeTable[row].word);
        // The merit word holds float bits; the integer grid shows TruncatedMerit of it.
        attributes_->SetItemInt(row, row == kMeritRow ? TruncatedMerit(word) : word);
    }
    for (int row = 0; row < kSoldierRows; ++row)
        soldiers_->SetItemInt(row, editCopy_.Word(SoldierRowWord(row)));

    SelectStoredId(title_, editCopy_.Word(gw::kTitle));
    const int32_t soldierType = editCopy_.Word(gw::kSoldierType);
    // Types 1..kSoldierTypes select position type − 1; any other value shows no selection.
    // CollectControls writes position + 1.
    soldierType_->setCurrentIndex(soldierType >= 1 && soldierType <= kSoldierTypes ? soldierType - 1 : -1);
    SelectStoredId(superAttack_, editCopy_.Word(gw::kSuperAttack));
    const int32_t sex = editCopy_.Word(gw::kSex), race = editCopy_.Word(gw::kRace);
    sex_->setCurrentIndex(sex >= 0 && sex < sex_->count() ? sex : -1);
    race_->setCurrentIndex(race >= 0 && race < race_->count() ? race : -1);
    // shownPortrait_ is what CheckPortrait compares the box text against. portraitValue_ is
    // written back as it is unless the portrait is marked and passes the check.
    shownPortrait_ = QString::number(editCopy_.Word(gw::kPortrait));  // as the general page shows it
    portrait_->setText(shownPortrait_);
    portraitValue_ = editCopy_.Word(gw::kPortrait);

    // Any nonzero isEvent becomes 1, so the check box and the stored word agree.
    if (editCopy_.Word(gw::kIsEvent) != 0)
        editCopy_.SetWord(gw::kIsEvent, 1);
    const bool isEvent = editCopy_.Word(gw::kIsEvent) != 0;
    isEvent_->setChecked(isEvent);
    // The model id is looked up in the combo that matches isEvent. The other combo shows no
    // selection.
    SelectStoredId(isEvent ? eventModel_ : model_, editCopy_.Word(gw::kModel));

    if (saveFile_) {
        for (int slot = 1; slot <= 3; ++slot) {
            // Slots 1..3 of equipment_ are read here. A kind is selected only if its category
            // matches the slot. For example, kind 40 of category 2 in slot 2 selects its position
            // in the 坐骑 combo; in slot 1 it shows nothing.
            const int32_t kind = equipment_[static_cast<size_t>(slot)];
            int position = -1;
            if (kind >= 1 && kind <= kItemKindLast && itemPositions_[static_cast<size_t>(kind)].first == slot)
                position = itemPositions_[static_cast<size_t>(kind)].second;
            itemCombos_[static_cast<size_t>(slot - 1)]->setCurrentIndex(position);
        }
    }

    for (int i = 0; i < kSkillPages; ++i) {
        CCheckListBox* page = skillPages_[static_cast<size_t>(i)];
        for (int row = 0; row < page->count(); ++row)
            page->SetChecked(row, AbilityBit(editCopy_, kSkillPageTable[i].firstWord, page->EntryId(row)));
    }
    // Runs after the check box is set, so the right model combo is enabled.
    EnableModelCombos();
}

void CGeneralEditDialog::SetTitle()
{
    // An empty selection looks up id 0. With several generals, the title names the first and the
    // count, for example "X等共3名武将".
    const QString name = FromGbk(GetDisplayName(data_, selection_.empty() ? 0 : selection_.front(), NAME_GENERAL));
    if (selection_.size() == 1)
        setWindowTitle(name);
    else
        setWindowTitle(tr("%1等共%2名武将").arg(name).arg(selection_.size()));
}

void CGeneralEditDialog::EnableModelCombos()
{
    model_->setEnabled(!isEvent_->isChecked());
    eventModel_->setEnabled(isEvent_->isChecked());
}

// ---- change marking ----

void CGeneralEditDialog::ConnectMarking()
{
    // activated, textEdited and clicked fire only on the player's actions, not on the
    // setCurrentIndex, setText and setChecked calls of LoadEditCopy.
    connect(attributes_, &CListCtrlEx::cellEdited, this, [this] { OnAttributeEdited(); });
    connect(soldiers_, &CListCtrlEx::cellEdited, this, [this] { OnSoldierEdited(); });
    connect(title_, &QComboBox::activated, this, [this] { Mark(gw::kTitle); });
    connect(soldierType_, &QComboBox::activated, this, [this] { Mark(gw::kSoldierType); });
    connect(superAttack_, &QComboBox::activated, this, [this] { Mark(gw::kSuperAttack); });
    for (size_t slot = 0; slot < 3; ++slot) {
        QComboBox* combo = itemCombos_[slot];
        // An item slot records the chosen kind id itself in changes_.things, not a flag. Choosing
        // no entry cannot happen through activated, so a recorded slot is never 0 from a choice.
        connect(combo, &QComboBox::activated, this,
                [this, combo, slot] { changes_.things[slot] = StoredIdOfSelection(combo); });
    }
    connect(sex_, &QComboBox::activated, this, [this] { Mark(gw::kSex); });
    connect(race_, &QComboBox::activated, this, [this] { Mark(gw::kRace); });
    connect(portrait_, &QLineEdit::textEdited, this, [this] { Mark(gw::kPortrait); });
    connect(isEvent_, &QCheckBox::clicked, this, [this] {
        Mark(gw::kIsEvent);
        EnableModelCombos();
    });
    connect(model_, &QComboBox::activated, this, [this] { Mark(gw::kModel); });
    // Both model combos mark the one model word; isEvent decides at 确定 which combo's id is stored.
    connect(eventModel_, &QComboBox::activated, this, [this] { Mark(gw::kModel); });
    connect(tabs_, &CTabListCtrl::pageCheckChanged, this, [this] { OnPageCheckChanged(); });
}

void CGeneralEditDialog::OnAttributeEdited()
{
    // LastEditedRow is checked against the table so that an unset (−1) row marks nothing.
    const int row = attributes_->LastEditedRow();
    if (row >= 0 && row < kAttributeRows)
        Mark(kAttributeTable[row].word);
}

void CGeneralEditDialog::OnSoldierEdited()
{
    const int row = soldiers_->LastEditedRow();
    if (row >= 0 && row < kSoldierRows)
        Mark(SoldierRowWord(row));
}

void CGeneralEditDialog::OnPageCheckChanged()
{
    // Finds the page by the recorded code. Every selected row on that page gets its bit set in the
    // change record, not only the row whose check changed. Bits are only ever set, so unticking
    // again keeps the mark.
    const int code = tabs_->ChangedPageCode();
    for (int i = 0; i < kSkillPages; ++i) {
        if (kSkillPageTable[i].code != code)
            continue;
        CCheckListBox* page = skillPages_[static_cast<size_t>(i)];
        for (const int row : page->SelectedRows())
            SetAbilityBit(changes_, kSkillPageTable[i].firstWord, page->EntryId(row), true);
    }
}

// ---- 确定 ----

void CGeneralEditDialog::accept()
{
    // A value still in an in-place box counts as typed.
    if (!attributes_->CommitInPlaceEdit() || !soldiers_->CommitInPlaceEdit())
        return;
    // Both grids' open edits are committed first, and each step stops at the first refusal. A
    // refused portrait returns before the names are checked, and nothing is collected until all
    // steps pass.
    if (!CheckPortrait() || !CheckNames())
        return;
    CollectControls();
    QDialog::accept();
}

bool CGeneralEditDialog::CheckPortrait()
{
    // Any change of the box's text counts, also one made without typing.
    if (portrait_->text() != shownPortrait_)
        Mark(gw::kPortrait);
    // Only a marked portrait is checked. An unmarked one keeps the loaded value in portraitValue_.
    if (changes_.Word(gw::kPortrait) == 0)
        return true;
    int64_t value = 0;
    const QString problem =
        CheckValueBox(tr("头像"), portrait_->text(), BlockWordRange(BlockKind::General, gw::kPortrait), value);
    if (!problem.isEmpty()) {
        // The box keeps the text and gets the focus with all of it selected, so the player can
        // retype it at once.
        ShowRefusal(this, tr("数值无效"), problem);
        portrait_->setFocus();
        portrait_->selectAll();
        return false;
    }
    portraitValue_ = static_cast<int32_t>(value);
    return true;
}

bool CGeneralEditDialog::CheckNames()
{
    // Cleared at each attempt, so a refused attempt leaves nothing behind. It is filled only when
    // every changed name passes.
    changedTexts_ = {};
    if (!editsNames_)
        return true;
    SChangedTexts changed;
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = nameEdits_[static_cast<size_t>(i)];
        // A name shown and left as it was keeps its bytes: converting it back could change them.
        if (edit->text() == shownNames_[static_cast<size_t>(i)])
            continue;
        // A changed name is checked against the traditional flag of the tables. check.stored holds
        // the bytes to store, kept by text index in changedTexts_.
        SNameCheck check = CheckNameText(edit->text().toStdString(), Tables().traditional);
        if (check.problem != ENameProblem::None) {
            const std::string problem = NameProblemText(check, NameLabel(i).toStdString());
            ShowRefusal(this, tr("武将修改"), QString::fromStdString(problem));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
        changed[kNameBoxText[i]] = std::move(check.stored);
    }
    changedTexts_ = std::move(changed);
    return true;
}

void CGeneralEditDialog::CollectControls()
{
    // Merit goes back as float bits of the whole number; for example, 150 is stored as the bit
    // pattern of 150.0f.
    for (int row = 0; row < kAttributeRows; ++row) {
        const int32_t value = attributes_->GetItemInt(row, 1);
        editCopy_.SetWord(kAttributeTable[row].word,
                          row == kMeritRow ? std::bit_cast<int32_t>(static_cast<float>(value)) : value);
    }
    editCopy_.SetWord(gw::kTitle, StoredIdOfSelection(title_));
    // The inverse of LoadEditCopy's position = type − 1.
    editCopy_.SetWord(gw::kSoldierType, soldierType_->currentIndex() + 1);
    editCopy_.SetWord(gw::kSuperAttack, StoredIdOfSelection(superAttack_));
    editCopy_.SetWord(gw::kSex, sex_->currentIndex());
    editCopy_.SetWord(gw::kRace, race_->currentIndex());
    const int32_t isEvent = isEvent_->isChecked() ? 1 : 0;
    editCopy_.SetWord(gw::kIsEvent, isEvent);
    editCopy_.SetWord(gw::kPortrait, portraitValue_);
    editCopy_.SetWord(gw::kModel, StoredIdOfSelection(isEvent ? eventModel_ : model_));
    // The edit copy takes every box's text as plain GBK. The checked, stored form of the changed
    // names is in changedTexts_.
    if (editsNames_)
        for (int i = 0; i < 3; ++i)
            editCopy_.texts[kNameBoxText[i]] = Utf8ToGbk(nameEdits_[static_cast<size_t>(i)]->text().toStdString());
    for (int row = 0; row < kSoldierRows; ++row)
        editCopy_.SetWord(SoldierRowWord(row), soldiers_->GetItemInt(row, 1));
    for (int i = 0; i < kSkillPages; ++i) {
        CCheckListBox* page = skillPages_[static_cast<size_t>(i)];
        // Every offered id's bit is rewritten from its check. Bits of ids not offered (unnamed)
        // keep the edit copy's value.
        for (int row = 0; row < page->count(); ++row)
            SetAbilityBit(editCopy_, kSkillPageTable[i].firstWord, page->EntryId(row), page->IsChecked(row));
    }
}
