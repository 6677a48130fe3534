-- Card settlements arrive net of the acquirer's fee. A rule per account
-- names the acquirer, the history of its settlement lines (forma_busca: 0
-- exact, 1 prefix of the history's description), how large a fee may be
-- (a percentage of the gross and, optionally, an amount) and the bank
-- history the fee is booked with.
create table if not exists orvex_fin.taxa_cartao (
    id_taxa_cartao            integer not null primary key,
    sequencial_conta_corrente integer not null,
    adquirente                varchar(60) not null,
    historico_correspondente  varchar(100) not null,
    forma_busca               integer not null default 0 check (forma_busca in (0, 1)),
    percentual_maximo         numeric(7, 2) not null
                              check (percentual_maximo > 0 and percentual_maximo < 100),
    valor_maximo              numeric(15, 2) check (valor_maximo > 0),
    codigo_historico_bancario integer not null,
    unique (sequencial_conta_corrente, historico_correspondente, forma_busca)
);

-- The fee movements the module created, as it created them: undo removes
-- one only while it is still so.
create table if not exists orvex_fin.movimento_taxa_conciliacao (
    sequencial_movimento_bancario integer not null primary key,
    id_extrato_bancario           integer not null,
    id_agrupamento                integer not null,
    codigo_especie_movimento      varchar(10) not null,
    codigo_historico              integer not null,
    documento                     varchar(100),
    data                          date not null,
    valor                         numeric(15, 2) not null
);

-- Who may have the module book movements; a user without a row, or a null,
-- may, as with the other rights. The steps may run again on a database
-- that has them.
create table if not exists orvex.direito_movimento_usuario (
    usuario             varchar(100) not null primary key,
    no_insert_movimento integer
);

insert into orvex.mensagem_erro_padrao (ordem, padrao, mensagem)
select 20406, 'ORVEX-20406', 'Movimento bancário não encontrado! Ele pode ter sido excluído por outro usuário.'
 where not exists (select 1 from orvex.mensagem_erro_padrao where ordem = 20406);
insert into orvex.mensagem_erro_padrao (ordem, padrao, mensagem)
select 20407, 'ORVEX-20407', 'Não é possível excluir um movimento bancário conciliado!'
 where not exists (select 1 from orvex.mensagem_erro_padrao where ordem = 20407);
insert into orvex.mensagem_erro_idioma (ordem, idioma, mensagem)
select o, i, m from (
    select 20406 o, 2 i, '¡Movimiento bancario no encontrado! Puede haber sido eliminado por otro usuario.' m
    union all select 20406, 3, 'Bank movement not found! It may have been deleted by another user.'
    union all select 20407, 2, '¡No es posible eliminar un movimiento bancario conciliado!'
    union all select 20407, 3, 'A reconciled bank movement cannot be deleted!') t
 where not exists (select 1 from orvex.mensagem_erro_idioma e where e.ordem = t.o and e.idioma = t.i);
