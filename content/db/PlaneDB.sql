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
-- (weaponType 1 main gun, 2 wing gun, 3 missile, 4 drone, 5 armour). The battle builds a weapon
-- from 武器名, 类型 (the kind's Chinese name, agreeing with weaponType) and 配置文件 (its shot
-- file); the super weapons (9xxx) are added at the end, after the tables made from these rows.
CREATE TABLE 武器表(武器id integer, weaponType integer, icon string, name string, info string,
                  rarityInfo_2 string, rarityInfo_3 string, rarityInfo_4 string, rarityInfo_6 string,
                  rarityInfo_8 string, 武器名 string, 类型 string, 配置文件 string);
INSERT INTO 武器表(武器id, weaponType, icon, name, info, rarityInfo_2, rarityInfo_3, rarityInfo_4, rarityInfo_6,
                 rarityInfo_8) VALUES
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
UPDATE 武器表 SET 武器名 = name,
                 类型 = CASE weaponType WHEN 1 THEN '主炮' WHEN 2 THEN '副炮' WHEN 3 THEN '导弹' WHEN 4 THEN '无人机'
                                        ELSE '装甲' END,
                 配置文件 = 'weapon_' || 武器id || '.json';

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

-- The super weapons a main gun brings into the super state (9101-9106 main guns, 92xx wing
-- guns, 93xx missiles, 95xx drones). They are no equipment: no rarity or level rows.
INSERT INTO 武器表(武器id, weaponType, icon, name, info, 武器名, 类型, 配置文件) VALUES
  (9101, 1, 'equip_icon_101.png', 'Super Vulcan', 'Super state gun.', 'Super Vulcan', '主炮', 'weapon_9101.json'),
  (9102, 1, 'equip_icon_102.png', 'Super Lancer', 'Super state gun.', 'Super Lancer', '主炮', 'weapon_9102.json'),
  (9103, 1, 'equip_icon_103.png', 'Super Scatter', 'Super state gun.', 'Super Scatter', '主炮', 'weapon_9103.json'),
  (9104, 1, 'equip_icon_104.png', 'Super Plasma', 'Super state gun.', 'Super Plasma', '主炮', 'weapon_9104.json'),
  (9105, 1, 'equip_icon_105.png', 'Super Tempest', 'Super state gun.', 'Super Tempest', '主炮', 'weapon_9105.json'),
  (9106, 1, 'equip_icon_106.png', 'Super Aurora', 'Super state gun.', 'Super Aurora', '主炮', 'weapon_9106.json'),
  (9201, 2, 'equip_icon_201.png', 'Super Hornet', 'Super state wing gun.', 'Super Hornet', '副炮', 'weapon_9201.json'),
  (9202, 2, 'equip_icon_202.png', 'Super Falcon', 'Super state wing gun.', 'Super Falcon', '副炮', 'weapon_9202.json'),
  (9203, 2, 'equip_icon_203.png', 'Super Mantis', 'Super state wing gun.', 'Super Mantis', '副炮', 'weapon_9203.json'),
  (9204, 2, 'equip_icon_204.png', 'Super Viper', 'Super state wing gun.', 'Super Viper', '副炮', 'weapon_9204.json'),
  (9301, 3, 'equip_icon_301.png', 'Super Stinger', 'Super state missiles.', 'Super Stinger', '导弹', 'weapon_9301.json'),
  (9302, 3, 'equip_icon_302.png', 'Super Thunder', 'Super state missiles.', 'Super Thunder', '导弹', 'weapon_9302.json'),
  (9303, 3, 'equip_icon_303.png', 'Super Seeker', 'Super state missiles.', 'Super Seeker', '导弹', 'weapon_9303.json'),
  (9304, 3, 'equip_icon_304.png', 'Super Comet', 'Super state missiles.', 'Super Comet', '导弹', 'weapon_9304.json'),
  (9501, 4, 'equip_icon_501.png', 'Super Wisp', 'Super state drone.', 'Super Wisp', '无人机', 'weapon_9501.json'),
  (9502, 4, 'equip_icon_502.png', 'Super Spark', 'Super state drone.', 'Super Spark', '无人机', 'weapon_9502.json'),
  (9503, 4, 'equip_icon_503.png', 'Super Ember', 'Super state drone.', 'Super Ember', '无人机', 'weapon_9503.json');

-- One row per level of a skill. 作用武器id lists the weapons it acts on ("0": every weapon);
-- 武器增加id adds a weapon; the effect columns left NULL change nothing. 技能信息id joins the
-- texts of 技能信息表_CN and 技能信息表_US (skill id x 10 + level).
CREATE TABLE 技能表(技能id integer, 技能等级 integer, 技能信息id integer, 技能类型 string, 投放次数 integer,
                  作用武器id string, 武器增加id integer, 主弹道增加 integer, 侧弹道增加 integer,
                  "角度随机范围增加%" integer, 弹道数增加 integer, 子弹数增加个 integer, "宽度增加%" integer,
                  "半径增加%" integer, "射程增加%" integer, 击中分裂次 integer, 穿透次 integer, 弹射次 integer,
                  折射次 integer, "射速增加%" integer, "伤害衰减%" integer, "伤害增加%" integer, "暴率%" integer,
                  "暴击增伤%" integer, "生命恢复%" real, "生命上限增加%" real, "金币吸附%" integer, 次级爆炸 integer,
                  "子弹初速度增加%" real, "追踪atk增加%" real, "穿透atk增加%" real, "弹射atk增加%" real,
                  "hp掉率增加%" real, "hp翻倍概率增加%" real, "金币掉落速度增加%" real, "金币翻倍概率增加%" real,
                  "金币经验值增加%" real);

-- Main-gun skills (id x 100 + 1, on that gun): more ways, then damage, then more ways or fire
-- rate. Guns 101 and 102 take the main-way layouts; the others add ways.
WITH RECURSIVE lv(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM lv WHERE level < 3)
INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 技能类型, 投放次数, 作用武器id, 主弹道增加, 弹道数增加, "伤害增加%",
                 "射速增加%")
SELECT w.武器id * 100 + 1, lv.level, (w.武器id * 100 + 1) * 10 + lv.level, '技能', 1, CAST(w.武器id AS TEXT),
       CASE WHEN w.武器id <= 102 AND lv.level <> 2 THEN 1 END,
       CASE WHEN w.武器id > 102 AND lv.level = 1 THEN 1 END,
       CASE WHEN lv.level = 2 THEN 20 END,
       CASE WHEN w.武器id > 102 AND lv.level = 3 THEN 20 END
FROM 武器表 AS w, lv WHERE w.weaponType = 1 AND w.武器id < 9000 ORDER BY w.武器id, lv.level;

-- Weapon skills (id x 100 + 1): level 1 adds the wing gun, missile or drone, the next levels
-- strengthen it.
WITH RECURSIVE lv(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM lv WHERE level < 3)
INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 技能类型, 投放次数, 作用武器id, 武器增加id, "伤害增加%", "射速增加%")
SELECT w.武器id * 100 + 1, lv.level, (w.武器id * 100 + 1) * 10 + lv.level, '武器', 1, CAST(w.武器id AS TEXT),
       CASE WHEN lv.level = 1 THEN w.武器id END, CASE WHEN lv.level = 2 THEN 15 END,
       CASE WHEN lv.level = 3 THEN 15 END
FROM 武器表 AS w, lv WHERE w.weaponType IN (2, 3, 4) AND w.武器id < 9000 ORDER BY w.武器id, lv.level;

-- Skills of the whole plane (501-511), three levels each: every weapon ("0"), the plane itself,
-- or the two first main guns ("101-102").
CREATE TEMP TABLE planeSkills(id integer, weapons string, title string, titleCN string, info string);
INSERT INTO planeSkills VALUES
  (501, '0', 'Secondary Blast', '次级爆炸', 'Hits leave an explosion.'),
  (502, '0', 'Power Up', '火力强化', 'All weapons deal more damage.'),
  (503, '0', 'Rapid Fire', '急速射击', 'All weapons fire faster.'),
  (504, '0', 'Repair', '紧急维修', 'Restores HP.'),
  (505, '0', 'Hull Plating', '装甲强化', 'Raises max HP.'),
  (506, '0', 'Magnet', '磁力吸附', 'Coins fly to you from further away.'),
  (507, '0', 'Scholar', '经验加成', 'Coins give more points.'),
  (508, '0', 'Medic Drop', '医疗补给', 'Enemies drop more health.'),
  (509, '0', 'Critical Eye', '致命一击', 'Hits can be critical.'),
  (510, '0', 'Piercing', '穿透弹', 'Bullets pass through enemies.'),
  (511, '101-102', 'Twin Barrels', '双管聚焦', 'Vulcan and Lancer deal more damage.');
WITH RECURSIVE lv(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM lv WHERE level < 3)
INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 技能类型, 投放次数, 作用武器id, 次级爆炸, "伤害增加%", "射速增加%",
                 "生命恢复%", "生命上限增加%", "金币吸附%", "金币经验值增加%", "hp掉率增加%", "暴率%", "暴击增伤%",
                 穿透次, "穿透atk增加%")
SELECT p.id, lv.level, p.id * 10 + lv.level, '技能', 1, p.weapons,
       CASE WHEN p.id = 501 THEN 1 END,
       CASE WHEN p.id IN (502, 511) THEN 10 * lv.level END,
       CASE WHEN p.id = 503 THEN 10 * lv.level END,
       CASE WHEN p.id = 504 THEN 30 END,
       CASE WHEN p.id = 505 THEN 50 END,
       CASE WHEN p.id = 506 THEN 50 END,
       CASE WHEN p.id = 507 THEN 20 * lv.level END,
       CASE WHEN p.id = 508 THEN 10 END,
       CASE WHEN p.id = 509 THEN 5 * lv.level END,
       CASE WHEN p.id = 509 THEN 50 END,
       CASE WHEN p.id = 510 THEN 1 END,
       CASE WHEN p.id = 510 THEN 10 END
FROM planeSkills AS p, lv ORDER BY p.id, lv.level;

-- The rarity skills WeaponRarityUp names (level 1 only, on their own item): weapons gain
-- damage, armour max HP, more with the rarity.
INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 技能类型, 投放次数, 作用武器id, "伤害增加%", "生命上限增加%")
SELECT u.skillId, 1, u.skillId * 10 + 1, '技能', 0, CAST(u.equipId AS TEXT),
       CASE WHEN w.weaponType <> 5 THEN 5 * (u.skillId % 10) END,
       CASE WHEN w.weaponType = 5 THEN 20 * (u.skillId % 10) END
FROM (SELECT DISTINCT equipId, skillId FROM WeaponRarityUp WHERE skillId > 0) AS u
JOIN 武器表 AS w ON w.武器id = u.equipId ORDER BY u.skillId;

-- The texts of every skill level, English and Chinese.
CREATE TABLE 技能信息表_US(id integer, title string, img_icon string, img_weaponTypeIcon string, info_1 string,
                       info_skill_1 string, info_skill_2 string, info_skill_3 string);
CREATE TABLE 技能信息表_CN(id integer, title string, img_icon string, img_weaponTypeIcon string, info_1 string,
                       info_skill_1 string, info_skill_2 string, info_skill_3 string);
CREATE TEMP TABLE skillTexts AS
SELECT s.技能信息id AS id, s.技能id AS skillId, s.技能等级 AS level,
       COALESCE(p.title, w.name || CASE WHEN s.技能id < 10000 THEN ' Rarity' ELSE '' END) AS title,
       COALESCE(p.titleCN, w.武器名 || CASE WHEN s.技能id < 10000 THEN '品质' ELSE '强化' END) AS titleCN,
       COALESCE(p.info, CASE WHEN s.武器增加id > 0 THEN 'Adds ' || w.name || '.'
                             WHEN s."生命上限增加%" > 0 THEN 'Raises max HP.'
                             ELSE 'Strengthens ' || w.name || '.' END) AS info,
       'skill_icon_' || s.技能id || '.png' AS icon,
       'skill_type_' || COALESCE(w.weaponType, 0) || '.png' AS typeIcon
FROM 技能表 AS s
LEFT JOIN planeSkills AS p ON p.id = s.技能id
LEFT JOIN 武器表 AS w ON w.武器id = CASE WHEN s.技能id >= 10000 THEN s.技能id / 100 ELSE s.技能id / 10 END;
INSERT INTO 技能信息表_US SELECT id, title, icon, typeIcon, info, 'Level 1', 'Level 2', 'Level 3' FROM skillTexts ORDER BY id;
INSERT INTO 技能信息表_CN SELECT id, titleCN, icon, typeIcon, '等级' || level || '：' || titleCN, '等级1', '等级2', '等级3'
FROM skillTexts ORDER BY id;

-- Plane levels 1 to 30 of the five planes (武器升级_<plane + 1>): 进度 is the share of the
-- star tier (ten levels: the hangar's tier is level / 10) reached, 1 at levels 10, 20 and 30;
-- the top level costs -1 (no further upgrade).
CREATE TEMP TABLE planeLevels AS
WITH RECURSIVE lv(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM lv WHERE level < 30),
     planes(num) AS (VALUES (1), (2), (3), (4), (5))
SELECT planes.num AS num, lv.level AS 等级, ((lv.level - 1) % 10 + 1) / 10.0 AS 进度,
       100 + 10 * (lv.level - 1) + 5 * (planes.num - 1) AS 显示攻击力, 200 + 20 * (lv.level - 1) AS 生命值,
       printf('%.1f/s', 5 + 0.1 * (lv.level - 1)) AS 射速,
       CASE WHEN lv.level = 30 THEN -1 ELSE 500 * lv.level END AS 升级金币消耗,
       10 + 1.5 * (lv.level - 1) + 0.5 * (planes.num - 1) AS 攻击力
FROM planes, lv;
CREATE TABLE 武器升级_1(等级 integer, 进度 real, 显示攻击力 integer, 生命值 integer, 射速 string, 升级金币消耗 integer, 攻击力 real);
INSERT INTO 武器升级_1 SELECT 等级, 进度, 显示攻击力, 生命值, 射速, 升级金币消耗, 攻击力 FROM planeLevels WHERE num = 1 ORDER BY 等级;
CREATE TABLE 武器升级_2(等级 integer, 进度 real, 显示攻击力 integer, 生命值 integer, 射速 string, 升级金币消耗 integer, 攻击力 real);
INSERT INTO 武器升级_2 SELECT 等级, 进度, 显示攻击力, 生命值, 射速, 升级金币消耗, 攻击力 FROM planeLevels WHERE num = 2 ORDER BY 等级;
CREATE TABLE 武器升级_3(等级 integer, 进度 real, 显示攻击力 integer, 生命值 integer, 射速 string, 升级金币消耗 integer, 攻击力 real);
INSERT INTO 武器升级_3 SELECT 等级, 进度, 显示攻击力, 生命值, 射速, 升级金币消耗, 攻击力 FROM planeLevels WHERE num = 3 ORDER BY 等级;
CREATE TABLE 武器升级_4(等级 integer, 进度 real, 显示攻击力 integer, 生命值 integer, 射速 string, 升级金币消耗 integer, 攻击力 real);
INSERT INTO 武器升级_4 SELECT 等级, 进度, 显示攻击力, 生命值, 射速, 升级金币消耗, 攻击力 FROM planeLevels WHERE num = 4 ORDER BY 等级;
CREATE TABLE 武器升级_5(等级 integer, 进度 real, 显示攻击力 integer, 生命值 integer, 射速 string, 升级金币消耗 integer, 攻击力 real);
INSERT INTO 武器升级_5 SELECT 等级, 进度, 显示攻击力, 生命值, 射速, 升级金币消耗, 攻击力 FROM planeLevels WHERE num = 5 ORDER BY 等级;

-- The three-choice draw. Skill 401 (a repair of the whole plane, three levels) joins the
-- skill tables here; the draw's effect on the plane shows as a repair for 401 and 501.
-- 技能投放表 lists every skill level the draw may offer, with its starting weight: every
-- level of the main-gun, weapon and plane skills (not the rarity skills). 技能获取表 is the
-- battle's own progress (the level held, 0 = not taken, and the times offered): it ships with
-- one row per offerable skill, because the battle only updates it.
INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 技能类型, 投放次数, 作用武器id, "生命恢复%", "生命上限增加%") VALUES
  (401, 1, 4011, '技能', 1, '0', 20, 20), (401, 2, 4012, '技能', 1, '0', 25, 30),
  (401, 3, 4013, '技能', 1, '0', 30, 40);
INSERT INTO 技能信息表_US VALUES
  (4011, 'Nano Repair', 'skill_icon_401.png', 'skill_type_0.png', 'Repairs the hull at once.',
   'Restores #20%# HP?Max HP #+20#', 'Then #25%# HP', 'Then #30%# HP'),
  (4012, 'Nano Repair', 'skill_icon_401.png', 'skill_type_0.png', 'Repairs the hull at once.',
   'Restores #25%# HP?Max HP #+30#', 'Was #20%#', 'Then #30%# HP'),
  (4013, 'Nano Repair', 'skill_icon_401.png', 'skill_type_0.png', 'Repairs the hull at once.',
   'Restores #30%# HP?Max HP #+40#', 'Was #25%#', ' ');
INSERT INTO 技能信息表_CN VALUES
  (4011, '纳米修复', 'skill_icon_401.png', 'skill_type_0.png', '立即修复机体。', '恢复#20%#生命?生命上限#+20#',
   '之后#25%#', '之后#30%#'),
  (4012, '纳米修复', 'skill_icon_401.png', 'skill_type_0.png', '立即修复机体。', '恢复#25%#生命?生命上限#+30#',
   '之前#20%#', '之后#30%#'),
  (4013, '纳米修复', 'skill_icon_401.png', 'skill_type_0.png', '立即修复机体。', '恢复#30%#生命?生命上限#+40#',
   '之前#25%#', ' ');
CREATE TABLE 技能投放表(技能id integer, 技能等级 integer, 初始权重 real, 技能类型 string);
INSERT INTO 技能投放表
SELECT 技能id, 技能等级,
       CASE WHEN 技能id >= 10000 AND 技能id < 20000 THEN 12.0 WHEN 技能类型 = '武器' AND 技能等级 = 1 THEN 10.0
            WHEN 技能类型 = '武器' THEN 8.0 WHEN 技能id = 501 THEN 5.0 ELSE 6.0 END,
       技能类型
FROM 技能表 WHERE 投放次数 > 0 ORDER BY 技能id, 技能等级;
CREATE TABLE 技能获取表(技能id integer, 技能等级 integer, 出现次数 integer);
INSERT INTO 技能获取表 SELECT DISTINCT 技能id, 0, 0 FROM 技能投放表 ORDER BY 技能id;

-- Level results: the share of players a level's result says the player has beaten (percent,
-- shown as "%g%%"). Level 7 has no row: its result shows 100%.
CREATE TABLE UsrLevelPercent(levelId integer, usrPercent real);
WITH RECURSIVE lv(levelId) AS (SELECT 1 UNION ALL SELECT levelId + 1 FROM lv WHERE levelId < 64)
INSERT INTO UsrLevelPercent SELECT levelId, 99.5 - 1.25 * (levelId - 1) FROM lv WHERE levelId != 7;

COMMIT;
