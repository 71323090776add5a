-- The game tables of the packaged game database "PlaneDB.db" (read only at run time). The
-- player's own tables (UsrEquipData, UsrDailyGoods, ...) are not shipped: the loading screen
-- creates them in the player's copy.
BEGIN;

-- Rarities 1 to 8 of equipment items; an item of rarity r levels up to 10 x r.
CREATE TABLE 品级表(id integer, rarityName string, maxLevel integer, icon string, icon_tag string,
                  icon_point string, icon_pointLock string);
INSERT INTO 品级表 VALUES
  (1, 'COMMON', 10, 'equip_rarity_frame_1.png', 'equip_rarity_tag_1.png', 'equip_rarity_point_1.png', 'equip_rarity_point_lock.png'),
  (2, 'GREAT', 20, 'equip_rarity_frame_2.png', 'equip_rarity_tag_2.png', 'equip_rarity_point_2.png', 'equip_rarity_point_lock.png'),
  (3, 'RARE', 30, 'equip_rarity_frame_3.png', 'equip_rarity_tag_3.png', 'equip_rarity_point_3.png', 'equip_rarity_point_lock.png'),
  (4, 'EPIC', 40, 'equip_rarity_frame_4.png', 'equip_rarity_tag_4.png', 'equip_rarity_point_4.png', 'equip_rarity_point_lock.png'),
  (5, 'PERFECT EPIC', 50, 'equip_rarity_frame_5.png', 'equip_rarity_tag_5.png', 'equip_rarity_point_5.png', 'equip_rarity_point_lock.png'),
  (6, 'LEGENDARY', 60, 'equip_rarity_frame_6.png', 'equip_rarity_tag_6.png', 'equip_rarity_point_6.png', 'equip_rarity_point_lock.png'),
  (7, 'ANCIENT LEGENDARY', 70, 'equip_rarity_frame_7.png', 'equip_rarity_tag_7.png', 'equip_rarity_point_7.png', 'equip_rarity_point_lock.png'),
  (8, 'MYTHIC', 80, 'equip_rarity_frame_8.png', 'equip_rarity_tag_8.png', 'equip_rarity_point_8.png', 'equip_rarity_point_lock.png');

-- The 19 equipment items: 1xx main guns, 2xx wing guns, 3xx missiles, 4xx armour, 5xx drones
-- (weaponType 1 main gun, 2 wing gun, 3 missile, 4 drone, 5 armour).
CREATE TABLE 武器表(武器id integer, weaponType integer, icon string, name string, info string,
                  rarityInfo_2 string, rarityInfo_3 string, rarityInfo_4 string, rarityInfo_6 string,
                  rarityInfo_8 string);
INSERT INTO 武器表 VALUES
  (101, 1, 'equip_icon_101.png', 'Vulcan', 'A fast twin cannon.', 'ATK +5%', 'Fire rate +5%', 'Piercing rounds', 'ATK +10%', 'Twin barrage'),
  (102, 1, 'equip_icon_102.png', 'Lancer', 'A piercing beam.', 'ATK +5%', 'Beam width +10%', 'Longer beam', 'ATK +10%', 'Split beam'),
  (103, 1, 'equip_icon_103.png', 'Scatter', 'A wide spread.', 'ATK +5%', 'Spread +1', 'Knockback', 'ATK +10%', 'Shrapnel'),
  (104, 1, 'equip_icon_104.png', 'Plasma', 'Heavy plasma bolts.', 'ATK +5%', 'Bolt size +10%', 'Splash', 'ATK +10%', 'Chain bolts'),
  (105, 1, 'equip_icon_105.png', 'Tempest', 'A storm of needles.', 'ATK +5%', 'Needles +2', 'Slow', 'ATK +10%', 'Needle storm'),
  (106, 1, 'equip_icon_106.png', 'Aurora', 'A sweeping light.', 'ATK +5%', 'Sweep +10%', 'Burn', 'ATK +10%', 'Twin sweep'),
  (201, 2, 'equip_icon_201.png', 'Hornet', 'Homing wing guns.', 'ATK +5%', 'Homing +10%', 'Burst', 'ATK +10%', 'Swarm'),
  (202, 2, 'equip_icon_202.png', 'Falcon', 'Long-range wing guns.', 'ATK +5%', 'Range +10%', 'Crit', 'ATK +10%', 'Volley'),
  (203, 2, 'equip_icon_203.png', 'Mantis', 'Blade wing guns.', 'ATK +5%', 'Blade size +10%', 'Bleed', 'ATK +10%', 'Whirl'),
  (204, 2, 'equip_icon_204.png', 'Viper', 'Toxic wing guns.', 'ATK +5%', 'Poison +10%', 'Spread', 'ATK +10%', 'Plague'),
  (301, 3, 'equip_icon_301.png', 'Stinger', 'Swift missiles.', 'ATK +5%', 'Missiles +1', 'Blast', 'ATK +10%', 'Cluster'),
  (302, 3, 'equip_icon_302.png', 'Thunder', 'Heavy missiles.', 'ATK +5%', 'Blast +10%', 'Stun', 'ATK +10%', 'Carpet'),
  (303, 3, 'equip_icon_303.png', 'Seeker', 'Seeking missiles.', 'ATK +5%', 'Turn +10%', 'Mark', 'ATK +10%', 'Hunt'),
  (304, 3, 'equip_icon_304.png', 'Comet', 'Burning missiles.', 'ATK +5%', 'Burn +10%', 'Trail', 'ATK +10%', 'Meteor'),
  (401, 5, 'equip_icon_401.png', 'Bulwark', 'Plated armour.', 'HP +5%', 'HP +5%', 'Guard', 'HP +10%', 'Fortress'),
  (402, 5, 'equip_icon_402.png', 'Aegis', 'Energy armour.', 'HP +5%', 'Regen', 'Barrier', 'HP +10%', 'Bastion'),
  (501, 4, 'equip_icon_501.png', 'Wisp', 'A laser drone.', 'ATK +5%', 'Orbit +10%', 'Focus', 'ATK +10%', 'Twin wisps'),
  (502, 4, 'equip_icon_502.png', 'Spark', 'A shock drone.', 'ATK +5%', 'Arc +1', 'Overload', 'ATK +10%', 'Storm'),
  (503, 4, 'equip_icon_503.png', 'Ember', 'A flame drone.', 'ATK +5%', 'Flame +10%', 'Ignite', 'ATK +10%', 'Inferno');

-- What rarity adds to an item: weapons gain ATK (percent), armour HP (percent) and a share of
-- HP restored on revival. From rarity 2 on an item carries the rarity skill of the highest
-- bonus rarity it has reached (2, 3, 4, 6, 8): skill id = equipment id x 10 + that rarity
-- (1012 ... 5038); the skill table holds level 1 of each. Rarity 1 has none (0).
CREATE TABLE WeaponRarityUp(equipId integer, rarity integer, atkAdd real, hpAdd real, 复活回HP real,
                            skillId integer);
WITH RECURSIVE r(rarity) AS (SELECT 1 UNION ALL SELECT rarity + 1 FROM r WHERE rarity < 8)
INSERT INTO WeaponRarityUp
SELECT w.武器id, r.rarity,
       CASE WHEN w.weaponType = 5 THEN 0 ELSE (r.rarity - 1) * 10 END,
       CASE WHEN w.weaponType = 5 THEN (r.rarity - 1) * 8 ELSE 0 END,
       CASE WHEN w.weaponType = 5 THEN 10 + (r.rarity - 1) * 5 ELSE 0 END,
       CASE WHEN r.rarity = 1 THEN 0
            ELSE w.武器id * 10 + CASE r.rarity WHEN 5 THEN 4 WHEN 7 THEN 6 ELSE r.rarity END END
FROM 武器表 AS w, r ORDER BY w.武器id, r.rarity;

-- Level rows of every item, one table each (装备升级_<id>), levels 1 to 81: coincost and
-- designcost pay the step to the next level; weapons have ATK, armour HP, each with the text
-- shown for it. Level 81 is one past the highest level (80, a mythic item), so that the top
-- level still has a next row.
CREATE TEMP TABLE levelRows AS
WITH RECURSIVE lv(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM lv WHERE level < 81),
     stats(weaponType, atk, atkStep, hp, hpStep) AS (
         VALUES (1, 20, 4, 0, 0), (2, 12, 2.5, 0, 0), (3, 15, 3, 0, 0), (4, 10, 2, 0, 0), (5, 0, 0, 100, 20))
SELECT w.武器id AS equipId, lv.level AS level, 100 * lv.level AS coincost, 1 + lv.level / 4 AS designcost,
       s.atk + s.atkStep * (lv.level - 1) AS ATK, printf('%g', s.atk + s.atkStep * (lv.level - 1)) AS ATK_view,
       s.hp + s.hpStep * (lv.level - 1) AS HP, printf('%g', s.hp + s.hpStep * (lv.level - 1)) AS HP_view
FROM 武器表 AS w JOIN stats AS s ON s.weaponType = w.weaponType, lv;
CREATE TABLE 装备升级_101(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_101 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 101 ORDER BY level;
CREATE TABLE 装备升级_102(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_102 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 102 ORDER BY level;
CREATE TABLE 装备升级_103(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_103 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 103 ORDER BY level;
CREATE TABLE 装备升级_104(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_104 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 104 ORDER BY level;
CREATE TABLE 装备升级_105(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_105 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 105 ORDER BY level;
CREATE TABLE 装备升级_106(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_106 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 106 ORDER BY level;
CREATE TABLE 装备升级_201(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_201 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 201 ORDER BY level;
CREATE TABLE 装备升级_202(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_202 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 202 ORDER BY level;
CREATE TABLE 装备升级_203(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_203 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 203 ORDER BY level;
CREATE TABLE 装备升级_204(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_204 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 204 ORDER BY level;
CREATE TABLE 装备升级_301(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_301 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 301 ORDER BY level;
CREATE TABLE 装备升级_302(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_302 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 302 ORDER BY level;
CREATE TABLE 装备升级_303(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_303 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 303 ORDER BY level;
CREATE TABLE 装备升级_304(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_304 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 304 ORDER BY level;
CREATE TABLE 装备升级_401(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_401 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 401 ORDER BY level;
CREATE TABLE 装备升级_402(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_402 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 402 ORDER BY level;
CREATE TABLE 装备升级_501(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_501 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 501 ORDER BY level;
CREATE TABLE 装备升级_502(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_502 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 502 ORDER BY level;
CREATE TABLE 装备升级_503(level integer, coincost integer, designcost integer, ATK real, ATK_view string, HP real, HP_view string);
INSERT INTO 装备升级_503 SELECT level, coincost, designcost, ATK, ATK_view, HP, HP_view FROM levelRows WHERE equipId = 503 ORDER BY level;

-- Player levels 1 to 79: the experience needed to leave a level and the gems given then
-- (level 80 is the last).
CREATE TABLE UsrLevelUpBonus(usrLevel integer, exp integer, gem integer);
WITH RECURSIVE lv(usrLevel) AS (SELECT 1 UNION ALL SELECT usrLevel + 1 FROM lv WHERE usrLevel < 79)
INSERT INTO UsrLevelUpBonus SELECT usrLevel, 112 + 60 * (usrLevel - 1), 10 + 5 * (usrLevel / 10) FROM lv;

-- The eight talent bonuses; the talent screen shows icon when learned and "un_" + icon before.
CREATE TABLE Talent(id integer, type string, value integer, icon string, info string, title string);
INSERT INTO Talent VALUES
  (1, 'MainGunATK', 2, 'talent_icon_mainGun.png', 'Main gun ATK +2%', 'Main Gun ATK'),
  (2, 'WingGunATK', 2, 'talent_icon_wingGun.png', 'Wing-gun ATK +2%', 'Wing-gun ATK'),
  (3, 'MissileATK', 2, 'talent_icon_missile.png', 'Missile ATK +2%', 'Missile ATK'),
  (4, 'DroneATK', 2, 'talent_icon_drone.png', 'Drone ATK +2%', 'Drone ATK'),
  (5, 'FireRate', 1, 'talent_icon_fireRate.png', 'Fire rate +1%', 'Fire Rate'),
  (6, 'MaxHP', 3, 'talent_icon_maxHp.png', 'Max HP +3%', 'Max HP'),
  (7, 'DamageReduce', 1, 'talent_icon_armor.png', 'Damage taken -1%', 'Damage Reduction'),
  (8, 'HealAdd', 2, 'talent_icon_heal.png', 'Healing +2%', 'Healing');

-- The chain of 240 talent nodes, learned in order: the eight bonuses in turn, three nodes per
-- player level (1 to 80), each dearer than the one before.
CREATE TABLE TalentTree(idx integer, talent_id integer, unlockLevel integer, unlockCoin integer);
WITH RECURSIVE n(idx) AS (SELECT 1 UNION ALL SELECT idx + 1 FROM n WHERE idx < 240)
INSERT INTO TalentTree SELECT idx, (idx - 1) % 8 + 1, 1 + (idx - 1) / 3, 100 + 20 * (idx - 1) FROM n;

-- Coin packs bought with gems; the 2400-coin pack is also free once a day.
CREATE TABLE CoinShop(id integer, title string, num integer, price integer, icon string);
INSERT INTO CoinShop VALUES
  (1, 'SMALL COIN BUNDLE', 2400, 30, 'shop_CoinPack_1.png'),
  (2, 'MEDIUM COIN BUNDLE', 13000, 150, 'shop_CoinPack_2.png'),
  (3, 'LARGE COIN BUNDLE', 28000, 300, 'shop_CoinPack_3.png');

COMMIT;
