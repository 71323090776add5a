-- The game tables of the packaged game database "PlaneDB.db" (read only at run time). The
-- player's own tables (UsrEquipData, UsrDailyGoods, ...) are not shipped: the loading screen
-- creates them in the player's copy.
BEGIN;

-- Rarities 1 to 8 of equipment items.
CREATE TABLE 品级表(id integer, rarityName string, maxLevel integer, icon string, icon_tag string,
                  icon_point string, icon_pointLock string);
INSERT INTO 品级表 VALUES
  (1, 'COMMON', 20, 'equip_rarity_frame_1.png', 'equip_rarity_tag_1.png', 'equip_rarity_point_1.png', 'equip_rarity_point_lock.png'),
  (2, 'GREAT', 30, 'equip_rarity_frame_2.png', 'equip_rarity_tag_2.png', 'equip_rarity_point_2.png', 'equip_rarity_point_lock.png'),
  (3, 'RARE', 40, 'equip_rarity_frame_3.png', 'equip_rarity_tag_3.png', 'equip_rarity_point_3.png', 'equip_rarity_point_lock.png'),
  (4, 'EPIC', 50, 'equip_rarity_frame_4.png', 'equip_rarity_tag_4.png', 'equip_rarity_point_4.png', 'equip_rarity_point_lock.png'),
  (5, 'PERFECT EPIC', 60, 'equip_rarity_frame_5.png', 'equip_rarity_tag_5.png', 'equip_rarity_point_5.png', 'equip_rarity_point_lock.png'),
  (6, 'LEGENDARY', 70, 'equip_rarity_frame_6.png', 'equip_rarity_tag_6.png', 'equip_rarity_point_6.png', 'equip_rarity_point_lock.png'),
  (7, 'ANCIENT LEGENDARY', 80, 'equip_rarity_frame_7.png', 'equip_rarity_tag_7.png', 'equip_rarity_point_7.png', 'equip_rarity_point_lock.png'),
  (8, 'MYTHIC', 100, 'equip_rarity_frame_8.png', 'equip_rarity_tag_8.png', 'equip_rarity_point_8.png', 'equip_rarity_point_lock.png');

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

COMMIT;
