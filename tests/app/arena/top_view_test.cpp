// The top view of a battle scene: what the scene holds, drawn into a grid and as the plain screen's text.
#include <gtest/gtest.h>

#include <string>

#include "app/arena/HitWatch.h"
#include "app/arena/MatchView.h"
#include "app/arena/TopView.h"
#include "app/arena/ViewBattle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "match/training/TrainingTargetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/MapLayout.h"
#include "platform/navigation/MapObjects.h"
#include "support/WorldTest.h"

namespace {

using arena::MatchView;
using arena::TopView;
using Paint = MatchView::Paint;

// Ground 20 x 10 around the origin; one narrow block east of the centre.
const char* kYard = R"({"ground": {"size": [20, 10]},
  "obstacles": [{"name": "Block_1", "center": [5, 2, 0], "size": [1.6, 4, 1.6]}],
  "points": {"CenterPoint": [0, 0, 0]}})";

class TopViewTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        std::string error;
        auto layout = navigation::MapLayout::FromJson(kYard, "Map_Yard", &error);
        ASSERT_TRUE(layout) << error;
        navigation::BuildMapObjects(world(), *layout, kYard);
    }
    viewtest::ViewBattle* BattleScene() {
        return world().CreateGameObject("Battle")->AddComponent<viewtest::ViewBattle>();
    }
    CharacterControllerInMatch* Fighter(const std::string& name, int team, float x, float z, bool mine) {
        engine::GameObject* go = world().CreateGameObject(name);
        go->set_tag("Player");
        go->transform()->set_position({x, 0, z});
        auto* f = go->AddComponent<CharacterControllerInMatch>();
        f->isMine = mine;
        // Only the own fighter shares the player's record.
        if (!mine) f->data = std::make_shared<CharacterDataController::CharacterDataInMatch>();
        f->data->Name = name;
        f->data->Team = team;
        return f;
    }
    engine::GameObject* Thing(const std::string& name, float x, float z) {
        engine::GameObject* go = world().CreateGameObject(name);
        go->transform()->set_position({x, 0, z});
        return go;
    }
    // Two fighters, a bullet, a pickup and a coin in the middle of their cells, and what must not show.
    void Fill() {
        BattleScene();
        auto* tom = Fighter("Tom", 1, -7.5f, 4, true);
        tom->data->CurrentHealth = 150;
        tom->data->Stats->Kills = 2;
        auto* bot = Fighter("Bot", 2, 0.5f, -4, false);
        bot->action = CharacterControllerInMatch::Actions::Dead;
        Thing("Bullet_Gun_01", 3.5f, -0.5f);
        Thing("Item_Health_Show", -5.5f, -2);
        Thing("GoldDrop", 8.5f, 4);
        Thing("Bullet_Gun_01", 0, 0)->SetActive(false);  // a pooled bullet
        Thing("Bullet_Gun_01", 50, 50);                  // flown off the map
    }
};

TEST_F(TopViewTest, ABattleSceneIsDrawnAsTextNorthUpWithTheFightersOverEverything) {
    Fill();
    std::optional<MatchView> view = MatchView::Read(world());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->obstacles.size(), 1u);
    ASSERT_EQ(view->fighters.size(), 2u);
    EXPECT_EQ(view->PaintOf(view->fighters[0]), Paint::Ally);
    EXPECT_EQ(view->PaintOf(view->fighters[1]), Paint::Dead);

    // One column per unit, one row per two; the legend names every glyph the grid shows.
    EXPECT_EQ(TopView::PlainText(*view, 20, 5),
              "==  (top view, north up) ==\n"
              "+--------------------+\n"
              "|..@...............$.|\n"
              "|....................|\n"
              "|.............*##....|\n"
              "|....h...............|\n"
              "|..........x.........|\n"
              "+--------------------+\n"
              "# wall  $ gold  h health pickup  * bullet  x fighter down  @ you\n"
              "@ Tom  your team  health 150/200  kills 2  (you)\n"
              "A Bot  enemy  health 200/200  kills 0  (down)\n");
}

TEST_F(TopViewTest, TrainingTargetsShowWithTheirHealthAndAHitFlashesForAMomentWithItsDamage) {
    viewtest::ViewBattle* battle = BattleScene();
    Fighter("Tom", 1, -7.5f, 4, true)->data->CurrentHealth = 100;
    auto* bot = Fighter("Bot", 2, 0.5f, -4, false);
    bot->data->CurrentHealth = 80;
    engine::GameObject* target = Thing("AttackTarget_1", 5.5f, 4);
    auto* t = target->AddComponent<TrainingTargetController>();
    battle->objects = [target, t] {
        using Kind = Battle::FieldObject::Kind;
        if (t->currentHealth <= 0) return std::vector<Battle::FieldObject>{};
        return std::vector<Battle::FieldObject>{
            {Kind::Target, target, target->name(), t->currentHealth, t->maxHealth}};
    };
    Step();
    t->currentHealth = 100;
    t->maxHealth = 100;

    arena::HitWatch hits;
    MatchView first = *MatchView::Read(world());
    hits.Mark(first, 10);
    ASSERT_EQ(first.targets.size(), 1u);
    EXPECT_TRUE(first.hits.empty());

    t->currentHealth = 75;
    bot->data->CurrentHealth = -5;  // below 0 after the killing blow: the screen says 0
    MatchView hit = *MatchView::Read(world());
    hits.Mark(hit, 10.5f);
    EXPECT_EQ(hit.hitTexts, (std::vector<std::string>{"Bot -80", "AttackTarget_1 -25"}));
    TopView grid = TopView::Draw(hit, 20, 5);
    EXPECT_EQ(grid.at(15, 0).paint, Paint::Target);
    EXPECT_TRUE(grid.at(15, 0).hit);
    EXPECT_EQ(grid.at(15, 0).glyph, '&');
    EXPECT_TRUE(grid.at(10, 4).hit) << "the bot";
    const std::string text = TopView::PlainText(hit, 20, 5);
    EXPECT_NE(text.find("# wall  & target  @ you  A-Z fighter (see the list)  hit (flashes)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("& AttackTarget_1  health 75/100"), std::string::npos) << text;
    EXPECT_NE(text.find("A Bot  enemy  health 0/"), std::string::npos) << text;
    EXPECT_NE(text.find("hit: AttackTarget_1 -25"), std::string::npos) << text;

    // A second later the flash is over; a target at 0 leaves the view.
    MatchView later = *MatchView::Read(world());
    hits.Mark(later, 10.5f + arena::HitWatch::kShowSeconds);
    EXPECT_TRUE(later.hits.empty());
    EXPECT_FALSE(TopView::Draw(later, 20, 5).at(15, 0).hit);
    t->currentHealth = 0;
    EXPECT_TRUE(MatchView::Read(world())->targets.empty());
}

TEST_F(TopViewTest, TheGridFitsTheGivenSizeAndKeepsTheMapsShape) {
    Fill();
    MatchView view = *MatchView::Read(world());
    struct Case {
        int columns, rows;
        int width, height;
    };
    // 20 x 10 units: columns are a unit or more wide, rows twice as tall.
    const Case cases[] = {{20, 5, 20, 5}, {40, 100, 40, 10}, {100, 5, 20, 5}, {5, 5, 5, 2}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        TopView grid = TopView::Draw(view, c.columns, c.rows);
        EXPECT_EQ(grid.width(), c.width) << c.columns << "x" << c.rows;
        EXPECT_EQ(grid.height(), c.height) << c.columns << "x" << c.rows;
    }
    // Four units a column: the block covers no cell's centre and is drawn in the cell of its own centre.
    view.marks.clear();
    view.fighters.clear();
    TopView coarse = TopView::Draw(view, 5, 5);
    EXPECT_EQ(coarse.Row(0), "...#.");
    EXPECT_EQ(coarse.at(3, 0).paint, Paint::Obstacle);
}

TEST_F(TopViewTest, OutsideABattleSceneThereIsNoTopViewAndWithoutGroundThingsFrameIt) {
    Fighter("Tom", 1, 0, 0, true);
    EXPECT_FALSE(MatchView::Read(world()));
    EXPECT_EQ(TopView::PlainText(world()), "");

    // No ground: the view spans the block and the fighters with a unit around.
    world().Find("Terrain")->SetActive(false);
    BattleScene();
    Fighter("Far", 2, -10, 8, false);
    MatchView view = *MatchView::Read(world());
    // The collider's bounds are a hair wider than the block.
    EXPECT_NEAR(view.area.minX, -11, 1e-3f);
    EXPECT_NEAR(view.area.maxX, 6.8f, 1e-3f);
    EXPECT_NEAR(view.area.minZ, -1.8f, 1e-3f);
    EXPECT_NEAR(view.area.maxZ, 9, 1e-3f);
}

TEST_F(TopViewTest, TeamsAreNamedFromTheOwnFightersSideAndAFighterAloneIsAnEnemy) {
    BattleScene();
    Fighter("Tom", 1, 0, 0, true);
    Fighter("Ann", 1, 1, 0, false);
    Fighter("Bo", 2, 2, 0, false);
    Fighter("Cy", 2, 3, 0, false);
    Fighter("Dee", 8562, 4, 0, false);  // Free Killing gives each fighter a team of its own
    const MatchView view = *MatchView::Read(world());
    std::vector<std::string> names;
    for (const MatchView::Fighter& f : view.fighters) names.push_back(f.name + " " + view.TeamName(f));
    EXPECT_EQ(names, (std::vector<std::string>{"Tom your team", "Ann your team", "Bo team 2", "Cy team 2",
                                               "Dee enemy"}));
}

}  // namespace
